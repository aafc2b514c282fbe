// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/check/finding.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <tuple>

namespace Lumora {

// Turns the check's findings into output, one text line each or a single JSON document, and sorts
// them into the order the reader meets the files. Both forms take the severity word from
// SeverityName, so they cannot disagree on it. FindingsToJson keeps the order of the list it is
// given, so SortFindings has to run before it where the order matters.
QString SeverityName(Finding::Severity severity)
{
    return severity == Finding::Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

QString FormatFinding(const Finding &finding)
{
    return SeverityName(finding.severity) + QStringLiteral(": ") + finding.file + QStringLiteral(": ") + finding.when
        + QStringLiteral(": ") + finding.message;
}

void SortFindings(QList<Finding> &findings)
{
    // Stages compare by their place in the enum, so moving an enumerator reorders the output.
    // Stage outranks index: page 3 in Pages comes before item 1 in Gallery.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        return std::tuple(int(a.stage), a.index, a.sequence) < std::tuple(int(b.stage), b.index, b.sequence);
    });
}

int ErrorCount(const QList<Finding> &findings)
{
    return int(std::count_if(
        findings.begin(), findings.end(), [](const Finding &f) { return f.severity == Finding::Severity::Error; }));
}

QJsonDocument FindingsToJson(const QString &folder, const QList<Finding> &findings)
{
    QJsonArray list;
    for (const Finding &f : findings) {
        list.append(QJsonObject {
            { QStringLiteral("severity"), SeverityName(f.severity) },
            { QStringLiteral("file"), f.file },
            { QStringLiteral("when"), f.when },
            { QStringLiteral("message"), f.message },
        });
    }
    // Whatever is not an error counts as a warning: 5 findings with 2 errors give 3 warnings and
    // status 1, while warnings alone leave status 0.
    const int errors = ErrorCount(findings);
    const QJsonObject summary {
        { QStringLiteral("errors"), errors },
        { QStringLiteral("warnings"), int(findings.size()) - errors },
        { QStringLiteral("status"), errors > 0 ? 1 : 0 },
    };
    return QJsonDocument(QJsonObject {
        { QStringLiteral("folder"), folder },
        { QStringLiteral("findings"), list },
        { QStringLiteral("summary"), summary },
    });
}

} // namespace Lumora
