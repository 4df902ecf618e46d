#pragma once
// A benchmark's world: this build's delivered databases, a throw-away per-user folder and a
// seeded random source, made once per process. ZEMBRA_BENCH_DATA_DIR names the delivered folder.
#include "rules/data/platform.h"
#include "rules/data/randomSource.h"

#include <QTemporaryDir>
#include <cstdint>

inline void benchEnvironment(std::uint64_t seed)
{
    static QTemporaryDir user;
    static const bool ready = [&] {
        platform::setPackagedDataDir(QStringLiteral(ZEMBRA_BENCH_DATA_DIR));
        platform::setUserDataDir(user.path());
        randomSource::seed(seed);
        return true;
    }();
    (void)ready;
}
