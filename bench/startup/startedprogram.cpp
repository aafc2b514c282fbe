// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startedprogram.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace Lumora::Bench {

StartedProgram::StartedProgram(
    const std::vector<std::string> &args, const std::string &home, const std::string &display)
{
    // The same environment for every program measured: the display given, a fresh
    // home without stored settings, and the silent sound output of headless runs.
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        // "HOME=/root" gives "HOME". The names set below are dropped here, so the child never sees
        // two entries for one of them.
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR" && name != "QT_QPA_PLATFORM"
            && name != "SDL_AUDIODRIVER" && name != "DISPLAY")
            env.push_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("HOME=" + home);
    env.push_back("XDG_CONFIG_HOME=" + home + "/config");
    env.push_back("XDG_RUNTIME_DIR=" + home);
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("SDL_AUDIODRIVER=dummy");

    // argv and envp only point into args and env, so env must be complete before its pointers are
    // taken, and both must outlive the spawn. Each list ends in a null pointer.
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Returns an error number rather than setting errno. argv[0] is used as a path, without a PATH
    // search, so args must not be empty. On failure m_pid goes back to -1, the value started() and
    // the destructor test.
    if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

StartedProgram::~StartedProgram()
{
    // kill() with -1 or 0 would signal many processes instead of one child.
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
}

bool StartedProgram::running() const
{
    // With WNOHANG, 0 means the child has not ended yet; its pid or -1 both count as not running.
    return m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == 0;
}

long StartedProgram::peakKiB() const
{
    return statusKiB("VmHWM:");
}

long StartedProgram::statusKiB(const std::string &field) const
{
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The field must start the line, colon included: for "VmHWM:   51200 kB", strtol skips the
        // blanks and stops at the unit, giving 51200.
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
    }
    return 0;
}

} // namespace Lumora::Bench
