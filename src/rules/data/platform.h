#pragma once
// What the game needs to know about the machine it runs on: its version, its kind, where the
// packaged data lies and where the player's own files live.
#include <QString>

class platform
{
public:
    enum class kind { android, ios, other };

    [[nodiscard]] static kind platformKind();
    // The application's version string; the delivered catalogue is copied again when it changes.
    [[nodiscard]] static QString appVersion();
    static void setAppVersion(const QString &version);

    // The folder of the delivered files: beside the executable in a build tree, under share/ when
    // installed, the package's assets on Android. ZEMBRA_PACKAGED_DIR overrides it.
    [[nodiscard]] static QString packagedDataDir();
    static void setPackagedDataDir(const QString &dir);
    [[nodiscard]] static QString packagedFile(const QString &name);

    // The per-user data folder that holds the working copies of the databases (created on demand).
    // ZEMBRA_USER_DIR overrides it.
    [[nodiscard]] static QString userDataDir();
    static void setUserDataDir(const QString &dir);
    [[nodiscard]] static QString userFile(const QString &name);
};
