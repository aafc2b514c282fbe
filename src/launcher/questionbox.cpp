// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/questionbox.h"

#include <QEventLoop>
#include <QMessageBox>

namespace Lumora {

bool QuestionBox::ask(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // exec() would make the box application-modal whatever its modality says, and the
    // launcher's window would stop taking clicks. Shown as a plain window and waited for
    // in a loop of our own, the box blocks nothing.
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    m_open.append(&box);
    box.show();
    loop.exec();
    m_open.removeAll(&box);
    return box.clickedButton() && box.standardButton(box.clickedButton()) == QMessageBox::Yes;
}

void QuestionBox::withdraw()
{
    const QList<QMessageBox *> boxes = openBoxes();
    for (QMessageBox *box : boxes)
        box->reject();
}

QList<QMessageBox *> QuestionBox::openBoxes() const
{
    QList<QMessageBox *> boxes;
    for (const QPointer<QMessageBox> &box : m_open) {
        if (box)
            boxes.append(box.data());
    }
    return boxes;
}

} // namespace Lumora
