// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of a program under test on one of the benchmark's X displays: started at construction with
// a private home and configuration folder, killed and reaped at destruction.

#include <string>
#include <sys/types.h>
#include <vector>

namespace Lumora::Bench {

class StartedProgram
{
public:
    // display: the X display it runs on.
    StartedProgram(const std::vector<std::string> &args, const std::string &home, const std::string &display);
    ~StartedProgram();
    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    bool started() const { return m_pid > 0; }
    bool running() const;
    // The process's peak resident memory so far (VmHWM), in KiB; 0 when unknown.
    long peakKiB() const;
    // A figure in KiB from the process's status ("VmRSS:", "VmHWM:"); 0 when unknown.
    long statusKiB(const std::string &field) const;

private:
    pid_t m_pid = -1;
};

} // namespace Lumora::Bench
