// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing the current page or the gallery item on show. The print panel's two switches
// decide what the page report holds; a print fills the report from the content files,
// moves the window out of the way, shows the taskbar and opens the preview, and brings the
// window and the hidden taskbar back whatever ends the preview.

#include <QObject>

#include <memory>

class QWidget;

namespace Lumora {

class Book;
class Desktop;
class PictureBox;
class PrintPanel;
class Report;
class ReportPreview;
class TextLabel;
struct PageReport;
struct PhotoReport;

class PrintController : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        ReportPreview *preview = nullptr;
        Desktop *desktop = nullptr;
    };
    // What is printed is read from the window's title line and page picture; window is the
    // preview's parent and what moves out of its way.
    PrintController(Book &book, PrintPanel &panel, const TextLabel &title, const PictureBox &pagePicture,
        QWidget &window, const Services &services, QObject *parent = nullptr);
    ~PrintController() override;

    // The panel's switches applied to the page report (on closing the panel).
    void ApplyPrintOptions();
    // "Печать/Просмотр": the current page's report previewed.
    void BitBtn9Click();
    // The gallery's print button: the item on show previewed.
    void SBFPrintClick();

    const PageReport &pageReport() const { return *m_pageReport; }
    const PhotoReport &photoReport() const { return *m_photoReport; }

private:
    void PreviewReport(const Report &report);

    Book &m_book;
    PrintPanel &m_panel;
    const TextLabel &m_title;
    const PictureBox &m_pagePicture;
    QWidget &m_window;
    Services m_services;
    // The two report layouts, kept out of sight.
    std::unique_ptr<PageReport> m_pageReport;
    std::unique_ptr<PhotoReport> m_photoReport;
};

} // namespace Lumora
