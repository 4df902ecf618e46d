#include "squad/playerSearch.h"

searchBatch playerSearch::takeBatch(const QStringList &page, const QSet<QString> &inSquad, const QSet<QString> &inStrip)
{
    searchBatch batch;
    for (qsizetype i = 0; i < page.size(); ++i) {
        const QString &id = page.at(i);
        // the same card can never go into the squad twice, and a page that overlaps the last one
        // does not offer its cards again
        if (inSquad.contains(id) || inStrip.contains(id) || batch.ids.contains(id))
            continue;
        batch.ids << id;
        batch.batchIndex << QString::number(i);
        if (batch.ids.size() == batchSize && page.size() != batchSize) {
            batch.cut = true;
            break;
        }
    }
    return batch;
}

bool playerSearch::loadsMore(double scrollPosition, bool isFilling, int shown)
{
    return scrollPosition >= 0.8 && !isFilling && shown > 9;
}
