// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings panel and the values kept between runs. Loading reads each stored value into
// the book (the remembered page last, and only when the page is remembered and the book has
// it: the book then shows it); saving writes the book's values. The panel's check boxes
// show the book's switches and set them, its pace slider the stored pace by its steps; its two text-size buttons change
// the book's text size in steps of 4 points, within 11 and 19.
//
// Each load and save first opens the store; a damaged store was set aside and a fresh one
// started, which the error box says once. The store's errors reach the caller.

#include "reader/book/bookobserver.h"

#include <QObject>

class QAbstractSlider;

namespace Lumora {

class Book;
class CheckBox;
class ErrorBox;
class SettingsPanel;
class SettingsStore;

class SettingsController : public QObject, public BookObserver
{
    Q_OBJECT

public:
    SettingsController(
        Book &book, SettingsPanel &panel, SettingsStore &store, ErrorBox &errorBox, QObject *parent = nullptr);
    ~SettingsController() override;

    void LoadSettings();
    void SaveSettings();
    // "Мельче" and "Крупнее".
    void Button1Click();
    void Button2Click();
    // Closing the panel saves; a failed save is reported and the panel closes all the same.
    void SaveOnClose();

private:
    void storedValueChanged(const QString &name, qint32 value) override;
    void openStore();
    CheckBox *checkBoxOf(const QString &name) const;
    QAbstractSlider *sliderOf(const QString &name) const;

    Book &m_book;
    SettingsPanel &m_panel;
    SettingsStore &m_store;
    ErrorBox &m_errorBox;
};

} // namespace Lumora
