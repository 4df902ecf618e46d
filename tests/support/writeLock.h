#pragma once
// Another connection that holds the write lock on a database file (BEGIN IMMEDIATE), as a second
// process would: taken on its own thread before the constructor returns, and let go either after
// holdFor or when letGo() is called (at the latest when the object goes).
#include "rules/data/sqliteDb.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

class writeLock
{
public:
    explicit writeLock(const QString &file, std::chrono::milliseconds holdFor = std::chrono::milliseconds(0))
    {
        std::promise<bool> taken;
        std::future<bool> answer = taken.get_future();
        m_thread = std::thread([this, file, holdFor, taken = std::move(taken)]() mutable {
            bool announced = false;
            try {
                sqlConnection other(file, sqlConnection::mode::readWrite);
                other.exec(QStringLiteral("BEGIN IMMEDIATE"));
                taken.set_value(true);
                announced = true;
                if (holdFor.count() > 0)
                    std::this_thread::sleep_for(holdFor);
                else
                    while (!m_letGo.load())
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                other.exec(QStringLiteral("ROLLBACK"));
            } catch (const sqlError &) {
                if (!announced)
                    taken.set_value(false);
            }
        });
        m_held = answer.get();
    }
    ~writeLock() { letGo(); }
    writeLock(const writeLock &) = delete;
    writeLock &operator=(const writeLock &) = delete;

    // True when the lock was taken.
    [[nodiscard]] bool held() const { return m_held; }
    // Lets the lock go (or waits until the time it was held for has passed).
    void letGo()
    {
        m_letGo = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic<bool> m_letGo{false};
    std::atomic<bool> m_held{false};
    std::thread m_thread;
};
