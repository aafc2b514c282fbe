// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print preview of a report: Qt's preview dialog over a printer set up for the report's
// paper. The user looks at the page, picks a printer, copies and orientation, and prints
// (to a printer or, through the print dialog, to a PDF file). exec returns only when the
// dialog is closed; its own event loop keeps the program's other events flowing meanwhile.
// With no printer installed the preview still works and prints to a file. Whoever prints
// is handed a ReportPreview; tests hand in one that records or renders the report instead.

class QWidget;

namespace Lumora {

class Report;

class ReportPreview
{
public:
    virtual ~ReportPreview() = default;

    // Raises "Printing failed" when the page could not be drawn for the preview or for
    // printing; the dialog has been closed by then.
    virtual void exec(const Report &report, QWidget *parent);
};

} // namespace Lumora
