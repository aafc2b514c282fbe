// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One finding of the content check: how bad it is, the file as the reader names it (the
// literal relative to the content folder, "./pic/b7.bmp"), when the reader meets it and
// what it would say there. Findings sort in the order the reader meets them.

#include <QJsonDocument>
#include <QList>
#include <QString>

namespace Lumora {

struct Finding
{
    enum class Severity { Error, Warning };

    // When the reader meets a file, in the order it does.
    enum class Stage {
        Launcher,
        Fonts,
        Layout,
        PageIndex,
        Titles,
        FirstPage,
        StartMusic,
        Splash,
        Pages,
        Gallery,
        Music,
        PrintPage,
        PrintGallery,
        Tree,
    };

    Severity severity = Severity::Error;
    QString file;
    QString when;
    QString message;
    Stage stage = Stage::Tree;
    qint64 index = 0; // the page, item or entry within its stage
    int sequence = 0; // the order of finding within the same stage and index
};

// "error: ./pic/b7.bmp: page 3: Bitmap image is not valid."
QString FormatFinding(const Finding &finding);
QString SeverityName(Finding::Severity severity);

// Stable sort into the reader's order of meeting.
void SortFindings(QList<Finding> &findings);

int ErrorCount(const QList<Finding> &findings);

// {"folder": …, "findings": [{"severity", "file", "when", "message"}…],
//  "summary": {"errors": n, "warnings": n, "status": 0 or 1}}
QJsonDocument FindingsToJson(const QString &folder, const QList<Finding> &findings);

} // namespace Lumora
