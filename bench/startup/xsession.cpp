// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "xsession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Runs an Xvfb server and an openbox window manager as child processes tied to the lifetime of one
// object. The constructor starts the server, learns its display number through a pipe, and then
// starts openbox, which finds that display through the environment. If the number does not arrive,
// the display name stays empty, and the destructor still ends the server if it was started.
extern char **environ;

namespace Lumora::Bench {

namespace {

// A failed start gives -1, which stop() ignores. The argument pointers refer to the strings in
// args, which must outlive the call.
pid_t spawn(const std::vector<std::string> &args, const posix_spawn_file_actions_t *actions)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// Polls 50 times, 100 ms apart, so a child has about 5 seconds to leave before SIGKILL. Waiting
// also reaps it, so no zombie remains.
void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

} // namespace

XSession::XSession(int width, int height)
    : m_width(width)
    , m_height(height)
{
    // Xvfb picks a free display number and writes it to the pipe once it accepts clients.
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    m_server = spawn({ "Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                         std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp" },
        &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);

    std::string number;
    pollfd p { fds[0], POLLIN, 0 };
    // The number may arrive in pieces, each given up to 20 seconds. The parent's write end is
    // already closed, so a server that dies ends the loop through a zero read.
    while (m_server > 0 && number.find('\n') == std::string::npos && ::poll(&p, 1, 20000) > 0) {
        char chunk[16];
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n <= 0)
            break;
        number.append(chunk, size_t(n));
    }
    ::close(fds[0]);
    if (number.find('\n') == std::string::npos)
        return;
    number.erase(number.find('\n'));
    m_display = ":" + number;

    ::setenv("DISPLAY", m_display.c_str(), 1);
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    m_windowManager = spawn({ "openbox" }, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // openbox needs a moment to take the screen over; no window is mapped before that.
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

XSession::~XSession()
{
    // The window manager goes first, while its server still runs.
    stop(m_windowManager);
    stop(m_server);
}

} // namespace Lumora::Bench
