// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures read ahead on a worker thread while the program builds its windows, so that the
// step that needs one finds it decoded. Each job names a bitmap as the step forms its path
// and the size it is kept at (empty: its own size); a relative path is looked up in the
// given folder, the folder the program makes current before any such step. A job listed
// twice is read once and handed out as one shared image.
//
// take() hands the step the same picture, or the same error, that loading it there would
// give: it waits for the job and raises the loader's error ("Cannot open file %s", "Bitmap
// image is not valid"). It answers nothing (the step then loads the file itself) for a job
// it does not have, or for a relative path once the current directory is not the folder it
// read from. What is never taken is released with the preload.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Lumora {

class PicturePreload
{
public:
    struct Job
    {
        QString formedPath;
        QSize kept; // in device pixels; empty: the picture at its own size
        bool shrinkOnly = false; // kept at most at its own size on each side
    };

    // Starts reading at once, in the order given.
    PicturePreload(const QString &folder, const QList<Job> &jobs);
    // Waits for the reading still under way.
    ~PicturePreload();
    PicturePreload(const PicturePreload &) = delete;
    PicturePreload &operator=(const PicturePreload &) = delete;

    // The picture of that job, once per listing of the job.
    std::optional<QImage> take(const QString &formedPath, QSize kept, bool shrinkOnly = false);

private:
    struct Key
    {
        QString formedPath;
        QSize kept;
        bool shrinkOnly = false;
    };
    struct KeyLess
    {
        bool operator()(const Key &a, const Key &b) const;
    };
    struct Result
    {
        int takers = 0;
        bool done = false;
        QImage picture;
        std::exception_ptr error;
    };

    void run(const QList<Key> &order);

    const QString m_folder;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::map<Key, Result, KeyLess> m_results;
    std::thread m_worker;
};

} // namespace Lumora
