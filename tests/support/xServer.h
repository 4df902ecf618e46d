#pragma once
// A private X server (Xvfb) for a test that needs a real window: the keys as X delivers them, the
// window manager's absence included. It takes a free display number by itself (-displayfd), so
// tests running side by side never share one, and it is stopped when the object goes.
#include <QByteArray>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class xServer
{
public:
    xServer() = default;
    xServer(const xServer &) = delete;
    xServer &operator=(const xServer &) = delete;
    ~xServer() { stop(); }

    // Starts Xvfb with one screen of the given size; false (and the reason in error()) when it
    // does not come up within the wait.
    bool start(int width = 1280, int height = 1024, int waitMs = 15000)
    {
        int fds[2];
        if (pipe(fds) != 0) {
            m_error = QStringLiteral("no pipe for the display number");
            return false;
        }
        const std::string fd = std::to_string(fds[1]);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-noreset", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (m_pid < 0) {
            close(fds[0]);
            m_error = QStringLiteral("cannot start Xvfb");
            return false;
        }
        // Xvfb writes the display's number and a newline once it takes connections
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos) {
            const int ready = poll(&p, 1, waitMs);
            if (ready < 0 && errno == EINTR)
                continue;
            char buffer[32];
            const ssize_t got = ready > 0 ? read(fds[0], buffer, sizeof buffer) : 0;
            if (got <= 0)
                break;
            number.append(buffer, static_cast<size_t>(got));
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            m_error = QStringLiteral("Xvfb gave no display (is it installed?)");
            stop();
            return false;
        }
        number.erase(number.find('\n'));
        m_display = QStringLiteral(":") + QString::fromStdString(number);
        return true;
    }

    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }

    // ":N", once started
    [[nodiscard]] QString display() const { return m_display; }
    [[nodiscard]] QString error() const { return m_error; }

private:
    pid_t m_pid = -1;
    QString m_display;
    QString m_error;
};
