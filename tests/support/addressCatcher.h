#pragma once
// Takes the addresses the game opens (the maker's pages, the store's rating page) instead of a
// browser, for as long as it lives.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class addressCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
    addressCatcher()
    {
        for (const char *scheme : {"http", "https", "market"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~addressCatcher() override
    {
        for (const char *scheme : {"http", "https", "market"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public Q_SLOTS:
    void open(const QUrl &address) { opened << address; }
};
