// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/settings/settingscontroller.h"

#include "platform/core/error.h"
#include "platform/core/errorbox.h"
#include "platform/widgets/checkbox.h"
#include "reader/book/book.h"
#include "reader/panels/settingspanel.h"
#include "reader/settings/settingsstore.h"
#include "reader/settings/storedvalues.h"

#include <QAbstractSlider>

#include <algorithm>

namespace Lumora {

namespace {

using Kind = StoredValueRow::Kind;

// Keeps three holders of the same values in step: the panel's controls, the book and the store.
// The book is the middle one: controls write to it and are set again from storedValueChanged,
// while the store is touched only by LoadSettings and SaveSettings. What is loaded, saved and tied
// to a control comes from the table StoredValueRows, which the methods walk row by row. The page
// and the text size go through the book's own accessors instead of its named values.
constexpr qint32 SmallestText = 11;
constexpr qint32 LargestText = 19;
constexpr qint32 TextStep = 4;

} // namespace

// For each row the order is default, then control, then connection, so that setting up a control
// does not write back to the book. The book is held by reference and must outlive this object,
// whose destructor still calls it.
SettingsController::SettingsController(
    Book &book, SettingsPanel &panel, SettingsStore &store, ErrorBox &errorBox, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_panel(panel)
    , m_store(store)
    , m_errorBox(errorBox)
{
    for (const StoredValueRow &row : StoredValueRows()) {
        const QString name = QString::fromLatin1(row.name);
        if (row.kind != Kind::Page && row.kind != Kind::TextSize)
            m_book.setStoredValue(name, row.defaultValue);
        if (CheckBox *box = checkBoxOf(name)) {
            box->setChecked(m_book.StoredValue(name) != 0);
            connect(box, &QAbstractButton::toggled, this, [this, name](bool on) { m_book.setStoredValue(name, on); });
        }
        if (QAbstractSlider *slider = sliderOf(name)) {
            // The slider counts in step indexes, not values: three steps give the range 0 to 2.
            // The lambda below keeps a view of the steps, not a copy, so the table's storage must
            // last as long as the connection.
            const std::span<const qint32> steps = row.steps;
            slider->setRange(0, int(steps.size()) - 1);
            slider->setValue(NearestStep(steps, m_book.StoredValue(name)));
            // A stored value between the steps (set by hand) stays until the slider moves.
            connect(slider, &QAbstractSlider::valueChanged, this, [this, name, steps](int step) {
                // With steps 100, 120 and 140 and a stored 125, the slider is put at index 1. The
                // signal this raises finds 1 already the nearest step and leaves 125 alone; moving
                // on to index 2 stores 140.
                if (step >= 0 && step < int(steps.size()) && NearestStep(steps, m_book.StoredValue(name)) != step)
                    m_book.setStoredValue(name, steps[size_t(step)]);
            });
        }
    }
    m_book.addObserver(this);
}

SettingsController::~SettingsController()
{
    m_book.removeObserver(this);
}

// Finds the control by its object name in the panel. Null means that the row has no control or is
// no switch, or that the panel has no such child; callers test for it.
CheckBox *SettingsController::checkBoxOf(const QString &name) const
{
    for (const StoredValueRow &row : StoredValueRows()) {
        if (row.control && row.kind == Kind::Switch && name == QLatin1String(row.name))
            return m_panel.findChild<CheckBox *>(QLatin1String(row.control));
    }
    return nullptr;
}

QAbstractSlider *SettingsController::sliderOf(const QString &name) const
{
    for (const StoredValueRow &row : StoredValueRows()) {
        if (row.control && !row.steps.empty() && name == QLatin1String(row.name))
            return m_panel.findChild<QAbstractSlider *>(QLatin1String(row.control));
    }
    return nullptr;
}

// Setting a control here can raise its own signal, which writes to the book again. The round trip
// ends because Qt's setChecked and setValue emit nothing when the state is unchanged.
void SettingsController::storedValueChanged(const QString &name, qint32 value)
{
    if (CheckBox *box = checkBoxOf(name))
        box->setChecked(value != 0);
    if (QAbstractSlider *slider = sliderOf(name)) {
        for (const StoredValueRow &row : StoredValueRows())
            if (name == QLatin1String(row.name))
                slider->setValue(NearestStep(row.steps, value));
    }
}

void SettingsController::openStore()
{
    // A returned problem is only shown, and the load or save goes on with the opened store; an
    // error thrown by open passes through to the caller.
    const QString problem = m_store.open();
    if (!problem.isEmpty())
        m_errorBox.show(problem);
}

// Rows are written one at a time, so an error part way leaves the later rows unwritten.
void SettingsController::SaveSettings()
{
    openStore();
    for (const StoredValueRow &row : StoredValueRows()) {
        const QString name = QString::fromLatin1(row.name);
        // A text size no window has reported yet is not one to give back.
        if (row.kind == Kind::TextSize && m_book.TextSize() <= 0)
            continue;
        const qint32 value = row.kind == Kind::Page ? m_book.CurrentPage()
            : row.kind == Kind::TextSize            ? m_book.TextSize()
                                                    : m_book.StoredValue(name);
        m_store.writeInteger(name, value);
    }
}

void SettingsController::LoadSettings()
{
    openStore();
    const auto load = [this](const StoredValueRow &row) {
        const QString name = QString::fromLatin1(row.name);
        // A value not in the store leaves the book as it is, with the default the constructor gave
        // it if nothing has changed it since.
        if (!m_store.valueExists(name))
            return;
        switch (row.kind) {
        case Kind::Switch:
            m_book.setStoredValue(name, m_store.readInteger(name) != 0 ? 1 : 0);
            break;
        case Kind::Number:
            m_book.setStoredValue(name, std::clamp(m_store.readInteger(name), row.minimum, row.maximum));
            break;
        case Kind::TextSize:
            m_book.setTextSize(std::clamp(m_store.readInteger(name), row.minimum, row.maximum));
            break;
        case Kind::Page:
            if (m_book.SavePage()) {
                const qint32 page = m_store.readInteger(name);
                // A page the book no longer has is ignored: the reader opens at page 1.
                if (m_book.HasPage(page))
                    m_book.setCurrentPage(page);
            }
            break;
        }
    };
    // The page waits for a second pass because its case asks SavePage(), which must already hold
    // the loaded switch. This way the order of rows in the table does not matter.
    for (const StoredValueRow &row : StoredValueRows()) {
        if (row.kind != Kind::Page)
            load(row);
    }
    for (const StoredValueRow &row : StoredValueRows()) {
        if (row.kind == Kind::Page)
            load(row);
    }
}

void SettingsController::Button1Click()
{
    // The limit is tested before the step: from 19 the presses give 15 and 11, and a further one
    // does nothing.
    if (m_book.TextSize() <= SmallestText)
        return;
    m_book.setTextSize(m_book.TextSize() - TextStep);
}

void SettingsController::Button2Click()
{
    if (m_book.TextSize() >= LargestText)
        return;
    m_book.setTextSize(m_book.TextSize() + TextStep);
}

void SettingsController::SaveOnClose()
{
    try {
        SaveSettings();
    } catch (const Error &e) {
        // Stopping here would leave the panel up for good, over a disabled page text.
        m_errorBox.show(e.message());
    }
}

} // namespace Lumora
