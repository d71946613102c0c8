#include "engine/commandline.h"
#include "history/historylist.h"
#include "model/downloaditem.h"
#include "root/downloader.h"
#include "settings/settings.h"
#include "support/files.h"
#include "support/httpserver.h"
#include "ui/appsettings.h"
#include "ui/cardtexts.h"
#include "ui/datetext.h"
#include "ui/historyview.h"
#include "ui/optionlist.h"
#include "ui/playlistplan.h"
#include "ui/thumbnailnetwork.h"
#include "ui/windowplacement.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// A change made to an item, as a table row holds it.
using ItemChange = std::function<void(DownloadItem &)>;
Q_DECLARE_METATYPE(ItemChange)

// The small objects behind the window's views, without a window.
class TestViewHelpers : public QObject
{
    Q_OBJECT

    // What asking `network` for `address` brought: its error and its body.
    static std::pair<QNetworkReply::NetworkError, QByteArray> fetch(QNetworkAccessManager &network, const QUrl &address)
    {
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(address)));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished() && !done.wait(20000))
            return {QNetworkReply::TimeoutError, {}};
        return {reply->error(), reply->readAll()};
    }

private slots:
    // A list of choices takes new ones row by row, and ends up holding exactly them,
    // whatever moved: rows that stay are neither removed nor inserted again when only
    // others come and go.
    void optionListTakesNewChoices_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("untouched"); // rows that keep their place and object
        QTest::newRow("one comes") << u"a c"_s << u"a b c"_s << 2;
        QTest::newRow("one goes") << u"a b c"_s << u"a c"_s << 2;
        QTest::newRow("all change") << u"a b"_s << u"x y z"_s << 0;
        QTest::newRow("reordered") << u"a b c"_s << u"c a b"_s << 2;
        QTest::newRow("emptied") << u"a b"_s << QString() << 0;
    }

    void optionListTakesNewChoices()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, untouched);
        const auto options = [](const QString &values) {
            QList<OptionList::Option> list;
            for (const QString &value : values.split(u' ', Qt::SkipEmptyParts))
                list.append({value, value.toUpper()});
            return list;
        };
        OptionList list(options(before));
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<QPersistentModelIndex> kept;
        for (int row = 0; row < list.rowCount(); ++row)
            kept << QPersistentModelIndex(list.index(row));
        list.setOptions(options(after));
        QCOMPARE(list.options(), options(after));
        const auto stayed = std::count_if(kept.begin(), kept.end(), [](const QPersistentModelIndex &index) { return index.isValid(); });
        QCOMPARE(stayed, untouched);
        for (const QPersistentModelIndex &index : std::as_const(kept)) {
            if (index.isValid())
                QVERIFY(after.split(u' ').contains(index.data(OptionList::ValueRole).toString()));
        }
    }

    void networkProxyFor_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("type"); // -1: Qt cannot use it
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("none") << u" "_s << int(QNetworkProxy::DefaultProxy) << QString() << 0 << QString() << QString();
        QTest::newRow("http with a login") << u"http://me:p%40ss@proxy.lan:3128"_s << int(QNetworkProxy::HttpProxy) << u"proxy.lan"_s
                                           << 3128 << u"me"_s << u"p@ss"_s;
        QTest::newRow("http on its default port")
            << u"http://proxy"_s << int(QNetworkProxy::HttpProxy) << u"proxy"_s << 80 << QString() << QString();
        QTest::newRow("socks5h") << u"socks5h://127.0.0.1"_s << int(QNetworkProxy::Socks5Proxy) << u"127.0.0.1"_s << 1080 << QString()
                                 << QString();
        for (const char *unusable : {"https://proxy:443", "socks4://proxy:1080", "socks4a://proxy:1080", "proxy:8080"})
            QTest::newRow(unusable) << QString::fromLatin1(unusable) << -1 << QString() << 0 << QString() << QString();
    }

    void networkProxyFor()
    {
        QFETCH(QString, setting);
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        const std::optional<QNetworkProxy> proxy = ::networkProxyFor(setting);
        QCOMPARE(proxy.has_value(), type >= 0);
        if (!proxy)
            return;
        QCOMPARE(int(proxy->type()), type);
        QCOMPARE(proxy->hostName(), host);
        QCOMPARE(int(proxy->port()), port);
        QCOMPARE(proxy->user(), user);
        QCOMPARE(proxy->password(), password);
    }

    // Posters are fetched through the user's proxy, and only over the web: files and other
    // schemes are not read. One outside the local network goes through the guard, which
    // hands the proxy the address it checked.
    void thumbnailsGoThroughTheProxy()
    {
        HttpServer proxy;
        QVERIFY(proxy.listen());
        proxy.route(u"/poster.jpg"_s, "poster bytes", "image/jpeg");
        QTemporaryDir dir;
        Settings settings(dir.filePath(u"settings.conf"_s));
        settings.setValue(SettingsKey::proxy, proxy.url().toString());
        ThumbnailNetworkFactory factory(&settings, {});
        const std::unique_ptr<QNetworkAccessManager> network(factory.create(nullptr));
        const auto fetched = [&network](const QString &address) { return fetch(*network, QUrl(address)); };
        const std::pair ok{QNetworkReply::NoError, QByteArray("poster bytes")};

        // A documentation address, never connected to: the proxy answers for it.
        QCOMPARE(fetched(u"http://192.0.2.1/poster.jpg"_s), ok);
        QCOMPARE(fetched(u"http://localhost:9/poster.jpg"_s), ok);
        QCOMPARE(proxy.requestCount(u"/poster.jpg"_s), 2);
        QVERIFY(writeFile(dir.filePath(u"poster.jpg"_s), "local"));
        for (const QString &address : {QUrl::fromLocalFile(dir.filePath(u"poster.jpg"_s)).toString(), u"data:image/jpeg,x"_s,
                                       u"qrc:/icons/16.png"_s, u"ftp://poster.invalid/poster.jpg"_s})
            QVERIFY2(fetched(address).first != QNetworkReply::NoError, qPrintable(address));

        // A proxy Qt cannot speak: nothing goes around it.
        settings.setValue(SettingsKey::proxy, u"socks4://127.0.0.1:9"_s);
        QVERIFY(fetched(proxy.url(u"/poster.jpg"_s).toString()).first != QNetworkReply::NoError);
        QVERIFY(fetched(u"http://192.0.2.1/poster.jpg"_s).first != QNetworkReply::NoError);
        QCOMPARE(proxy.requestCount(u"/poster.jpg"_s), 2);
        // Without a proxy the poster comes straight from its host.
        settings.setValue(SettingsKey::proxy, QString());
        QCOMPARE(fetched(proxy.url(u"/poster.jpg"_s).toString()), ok);
        QCOMPARE(proxy.requestCount(u"/poster.jpg"_s), 3);
    }

    // A poster outside the local network reaches it by no redirect; the user's own pages'
    // posters may redirect within it.
    void thumbnailsFollowNoRedirectIntoTheLocalNetwork_data()
    {
        QTest::addColumn<QString>("poster");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("followed");
        QTest::newRow("outside to loopback") << u"http://192.0.2.1/hop.jpg"_s << u"http://127.0.0.1:9/secret.jpg"_s << false;
        QTest::newRow("outside to a local name") << u"http://192.0.2.1/hop.jpg"_s << u"http://nas.local/secret.jpg"_s << false;
        QTest::newRow("outside to shorthand") << u"http://192.0.2.1/hop.jpg"_s << u"http://0x7f.1/secret.jpg"_s << false;
        QTest::newRow("outside to outside") << u"http://192.0.2.1/hop.jpg"_s << u"http://192.0.2.2/secret.jpg"_s << true;
        QTest::newRow("local to local") << u"http://localhost:9/hop.jpg"_s << u"http://127.0.0.1:9/secret.jpg"_s << true;
    }
    void thumbnailsFollowNoRedirectIntoTheLocalNetwork()
    {
        QFETCH(QString, poster);
        QFETCH(QString, target);
        QFETCH(bool, followed);
        // The proxy answers for every host, so that what is asked for shows without reaching any.
        HttpServer proxy;
        QVERIFY(proxy.listen());
        proxy.redirect(u"/hop.jpg"_s, target);
        proxy.route(u"/secret.jpg"_s, "secret", "image/jpeg");
        QTemporaryDir dir;
        Settings settings(dir.filePath(u"settings.conf"_s));
        settings.setValue(SettingsKey::proxy, proxy.url().toString());
        ThumbnailNetworkFactory factory(&settings, {});
        const std::unique_ptr<QNetworkAccessManager> network(factory.create(nullptr));
        QVERIFY(fetch(*network, QUrl(poster)).first != QNetworkReply::TimeoutError);
        QCOMPARE(proxy.requestCount(u"/hop.jpg"_s), 1);
        QCOMPARE(proxy.requestCount(u"/secret.jpg"_s), followed ? 1 : 0);
    }

    // A poster is fetched once: rows scrolling back into view, and a later start, find it on
    // disk.
    void thumbnailsAreFetchedOnce()
    {
        HttpServer host;
        QVERIFY(host.listen());
        host.route(u"/poster.jpg"_s, {200, "poster bytes", {}, "image/jpeg", {{"Cache-Control", "max-age=0"}}});
        QTemporaryDir dir;
        Settings settings(dir.filePath(u"settings.conf"_s));
        const auto fetched = [&](ThumbnailNetworkFactory &factory) {
            const std::unique_ptr<QNetworkAccessManager> network(factory.create(nullptr));
            return fetch(*network, host.url(u"/poster.jpg"_s)).second;
        };
        {
            ThumbnailNetworkFactory factory(&settings, dir.filePath(u"cache"_s));
            QCOMPARE(fetched(factory), QByteArray("poster bytes"));
            QCOMPARE(fetched(factory), QByteArray("poster bytes"));
        }
        ThumbnailNetworkFactory later(&settings, dir.filePath(u"cache"_s));
        QCOMPARE(fetched(later), QByteArray("poster bytes"));
        QCOMPARE(host.requestCount(u"/poster.jpg"_s), 1);
    }

    void cardTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("facts"); // progress, size, speed, time left, playlist position
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("offers"); // the card's actions, then its bar and how full it is

        const int downloading = DLState::downloading;
        QTest::newRow("fetching") << int(DLState::fetching) << QStringList{} << 0 << u"Reading info…"_s << u"cancel shimmer"_s;
        QTest::newRow("queued shows an empty bar")
            << int(DLState::queued) << QStringList{u"0.5"_s} << 0 << u"Queued"_s << u"cancel meter 0"_s;
        QTest::newRow("42.7 % with size, speed and time left")
            << downloading << QStringList{u"0.427"_s, u"318200000"_s, u"4200000"_s, u"42"_s} << 0
            << u"42%  ·  318.2 MB  ·  4.2 MB/s  ·  0:42 left"_s << u"cancel meter 0.427"_s;
        QTest::newRow("a stored 0.29 is still 29 %") << downloading << QStringList{u"0.29"_s} << 0 << u"29%"_s << u"cancel meter 0.29"_s;
        QTest::newRow("playlist position only")
            << downloading << QStringList{u"0"_s, {}, {}, {}, u"3/12"_s} << 0 << u"0%  ·  item 3/12"_s << u"cancel meter 0"_s;
        QTest::newRow("finished bar") << downloading << QStringList{u"1"_s, u"1000000"_s} << 0 << u"100%  ·  1.0 MB"_s << u"cancel meter 1"_s;
        QTest::newRow("nonsense progress reads 0 %") << downloading << QStringList{u"nan"_s} << 0 << u"0%"_s << u"cancel meter nan"_s;
        QTest::newRow("processing") << int(DLState::processing) << QStringList{} << 0 << u"Finishing — merging audio and video…"_s
                                    << u"cancel shimmer"_s;
        QTest::newRow("done, three files") << int(DLState::done) << QStringList{u"1"_s, u"12000000"_s} << 3 << u"Done · 3 files"_s
                                           << u"open"_s;
        QTest::newRow("done, one file with a size")
            << int(DLState::done) << QStringList{u"1"_s, u"12300000"_s} << 1 << u"Done · 12.3 MB"_s << u"open"_s;
        QTest::newRow("done, no size") << int(DLState::done) << QStringList{} << 1 << u"Done"_s << u"open"_s;
        QTest::newRow("cancelled") << int(DLState::cancelled) << QStringList{} << 0 << u"Cancelled"_s << u"retry"_s;
        QTest::newRow("failed") << int(DLState::failed) << QStringList{} << 0 << u"The video is private."_s << u"retry"_s;
    }

    // The status line and the actions each state offers, as the card shows them.
    void cardTexts()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, facts);
        QFETCH(int, files);
        QFETCH(QString, status);
        QFETCH(QString, offers);
        facts.resize(5);
        DownloadItem item(u"https://example.org/v"_s, Quality::best, files > 1);
        item.setProgress(facts[0].toDouble());
        // Sizes in bytes, speeds in bytes per second, times in seconds; empty for unknown.
        const auto number = [](const QString &fact) { return fact.isEmpty() ? std::nullopt : std::optional(fact.toDouble()); };
        item.setSize(number(facts[1]));
        item.setSpeed(number(facts[2]));
        item.setEta(number(facts[3]));
        item.setPlaylistPos(facts[4]);
        item.setFiles(QStringList(files, u"/a.mp4"_s));
        item.setState(kind == DLState::failed ? DLState::failure(status) : DLState(DLState::Kind(kind)));
        CardTexts texts;
        texts.setItem(&item);

        QCOMPARE(texts.status(), status);
        QStringList offered;
        for (auto [offer, name] : {std::pair{texts.canCancel(), "cancel"},
                                   {texts.canOpen(), "open"},
                                   {texts.canRetry(), "retry"},
                                   {texts.shimmering(), "shimmer"},
                                   {texts.metered(), "meter"}}) {
            if (offer)
                offered << QString::fromLatin1(name);
        }
        if (texts.metered())
            offered << QString::number(texts.fraction());
        QCOMPARE(offered.join(u' '), offers);
    }

    // How a run that ended well tells what it did: found everything already there, or
    // delivered part of a playlist.
    void doneOutcomes_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("failedEntries");
        QTest::newRow("fetched") << QString() << u"Done · 2.0 MB"_s << QString();
        QTest::newRow("skipped by the archive") << u"archive"_s << u"Already downloaded, in the archive"_s << QString();
        QTest::newRow("already in the folder") << u"folder"_s << u"Already in your folder"_s << QString();
        QTest::newRow("two of three") << u"partial"_s << u"Done with failures · 2 of 3"_s << u"Item 2: gone\nItem 3: refused"_s;
    }

    void doneOutcomes()
    {
        QFETCH(QString, outcome);
        QFETCH(QString, status);
        QFETCH(QString, failedEntries);
        DownloadItem item(u"https://example.org/feed"_s, Quality::best, outcome == u"partial");
        item.setSize(2e6);
        item.setFiles({u"/d/a.mp4"_s});
        item.setAlreadyArchived(outcome == u"archive");
        item.setAlreadyThere(outcome == u"folder");
        if (outcome == u"partial")
            item.setEntryOutcome({{2, u"gone"_s}, {3, u"refused"_s}}, 3, 2);
        item.setState(DLState::done);
        CardTexts texts;
        texts.setItem(&item);
        QCOMPARE(texts.status(), status);
        QCOMPARE(texts.failedEntries(), failedEntries);
        QCOMPARE(texts.partlyFailed(), !failedEntries.isEmpty());
        QVERIFY(texts.canOpen());
    }

    // Whatever the item learns, every card text it changes is announced again: a text whose
    // announcement is missing would stay as it was on the card.
    void everyChangedTextIsAnnounced_data()
    {
        QTest::addColumn<ItemChange>("before"); // where the item stands when the change comes
        QTest::addColumn<ItemChange>("change");
        using F = ItemChange;
        const F downloading = [](DownloadItem &) {};
        QTest::newRow("title") << downloading << F([](DownloadItem &i) { i.setTitle(u"Another"_s); });
        QTest::newRow("site") << downloading << F([](DownloadItem &i) { i.setSite(u"Elsewhere"_s); });
        QTest::newRow("picture") << downloading << F([](DownloadItem &i) { i.setThumbnail(QUrl(u"https://example.org/b.jpg"_s)); });
        QTest::newRow("length") << downloading << F([](DownloadItem &i) { i.setDuration(3725); });
        QTest::newRow("playlist") << downloading << F([](DownloadItem &i) { i.setPlaylist(true); });
        QTest::newRow("count") << downloading << F([](DownloadItem &i) { i.setPlaylistCount(7); });
        QTest::newRow("done") << downloading << F([](DownloadItem &i) { i.setState(DLState::done); });
        QTest::newRow("failed") << downloading << F([](DownloadItem &i) { i.setState(DLState::failure(u"Broken"_s)); });
        QTest::newRow("remedy") << F([](DownloadItem &i) { i.setState(DLState::failure(u"Old"_s)); })
                                << F([](DownloadItem &i) { i.setFailureAction(FailureAction::updateEngine); });
        QTest::newRow("waits") << F([](DownloadItem &i) { i.setState(DLState::queued); })
                               << F([](DownloadItem &i) { i.setWaitsUntil(QDateTime::currentDateTime().addSecs(3600)); });
        QTest::newRow("progress") << downloading << F([](DownloadItem &i) { i.setProgress(0.75); });
        QTest::newRow("speed") << downloading << F([](DownloadItem &i) { i.setSpeed(2e6); });
        QTest::newRow("eta") << F([](DownloadItem &i) { i.setSpeed(2e6); }) << F([](DownloadItem &i) { i.setEta(95); });
        QTest::newRow("size") << downloading << F([](DownloadItem &i) { i.setSize(8e6); });
        QTest::newRow("position") << F([](DownloadItem &i) { i.setPlaylist(true); })
                                  << F([](DownloadItem &i) { i.setPlaylistPos(u"2/5"_s); });
        QTest::newRow("entry") << F([](DownloadItem &i) { i.setPlaylist(true); })
                               << F([](DownloadItem &i) { i.setCurrentEntry(u"Second"_s); });
        QTest::newRow("file") << downloading << F([](DownloadItem &i) { i.appendFile(u"/tmp/clip.mp4"_s); });
        QTest::newRow("step") << F([](DownloadItem &i) { i.setState(DLState::processing); })
                              << F([](DownloadItem &i) { i.setStep(u"Merger"_s, QDateTime::currentMSecsSinceEpoch()); });
    }

    void everyChangedTextIsAnnounced()
    {
        QFETCH(ItemChange, before);
        QFETCH(ItemChange, change);
        DownloadItem item(u"https://example.org/v"_s, Quality::p720, false);
        item.setState(DLState::downloading);
        item.setProgress(0.25);
        before(item);
        CardTexts texts;
        texts.setItem(&item);

        const QMetaObject *meta = texts.metaObject();
        QList<QVariant> values;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            values << meta->property(i).read(&texts);
            spies.push_back(std::make_unique<QSignalSpy>(&texts, meta->property(i).notifySignal()));
        }
        change(item);
        QStringList unannounced;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const qsizetype at = i - meta->propertyOffset();
            if (meta->property(i).read(&texts) != values.at(at) && spies.at(size_t(at))->isEmpty())
                unannounced << QString::fromLatin1(meta->property(i).name());
        }
        QCOMPARE(unannounced, QStringList());
    }

    void stepsAndSilences_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("quality");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("merging") << u"Merger"_s << int(Quality::best) << qint64(12'400) << u"Merging video and audio · 0:12"_s;
        QTest::newRow("to MP3") << u"ExtractAudio"_s << int(Quality::mp3) << qint64(61'000) << u"Converting to MP3 · 1:01"_s;
        QTest::newRow("to M4A") << u"ExtractAudio"_s << int(Quality::m4a) << qint64(0) << u"Converting to M4A · 0:00"_s;
        QTest::newRow("thumbnail") << u"EmbedThumbnail"_s << int(Quality::best) << qint64(3'000) << u"Embedding the thumbnail · 0:03"_s;
        QTest::newRow("a fix-up") << u"FixupM3u8"_s << int(Quality::best) << qint64(1'000) << u"Fixing up the file · 0:01"_s;
        QTest::newRow("a step of a newer engine") << u"Brand_New"_s << int(Quality::best) << qint64(2'000) << u"Finishing · 0:02"_s;
        QTest::newRow("a clock gone back") << u"Merger"_s << int(Quality::best) << qint64(-5'000) << u"Merging video and audio · 0:00"_s;
    }

    // Post-processing says which step runs and for how long.
    void stepsAndSilences()
    {
        QFETCH(QString, step);
        QFETCH(int, quality);
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(CardTexts::stepLine(step, Quality::Preset(quality), ms), text);
    }

    // A download that prints nothing for two minutes says so, and keeps its line.
    void silence_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("note");
        QTest::newRow("a minute and more") << qint64(119'999) << QString();
        QTest::newRow("two minutes") << qint64(120'000) << u"No data for 2 min"_s;
        QTest::newRow("ten") << qint64(630'000) << u"No data for 10 min"_s;
    }

    void silence()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, note);
        QCOMPARE(CardTexts::silenceNote(ms), note);

        DownloadItem item(u"https://example.org/v"_s, Quality::best, false);
        item.setProgress(0.5);
        item.setState(DLState::downloading);
        item.setLastOutput(QDateTime::currentMSecsSinceEpoch() - ms);
        CardTexts texts;
        texts.setItem(&item);
        QCOMPARE(texts.status(), note.isEmpty() ? u"50%"_s : u"50%  ·  "_s + note);
    }

    void cardChips_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("playlistCount"); // -2 for one video, -1 for a playlist of unknown size
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("thumbnail");
        QTest::addColumn<QStringList>("chips"); // quality, playlist, duration, the picture fetched

        QTest::newRow("no facts") << int(Quality::best) << -2 << 0.0 << QString() << QStringList{u"Best"_s, {}, {}, {}};
        QTest::newRow("playlist of 12, web picture") << int(Quality::p1080) << 12 << 0.0 << u"https://example.org/t.jpg"_s
                                                     << QStringList{u"1080p"_s, u"Playlist · 12"_s, {}, u"https://example.org/t.jpg"_s};
        QTest::newRow("audio over an hour, local picture is never read")
            << int(Quality::mp3) << -2 << 3725.0 << u"file:///etc/hostname"_s << QStringList{u"MP3"_s, {}, u"1:02:05"_s, {}};
    }

    void cardChips()
    {
        QFETCH(int, quality);
        QFETCH(int, playlistCount);
        QFETCH(double, duration);
        QFETCH(QString, thumbnail);
        QFETCH(QStringList, chips);
        DownloadItem item(u"https://example.org/v"_s, Quality::Preset(quality), playlistCount > -2);
        if (playlistCount >= 0)
            item.setPlaylistCount(playlistCount);
        item.setDuration(duration);
        item.setThumbnail(QUrl(thumbnail));
        CardTexts texts;
        texts.setItem(&item);
        QCOMPARE((QStringList{texts.qualityChip(), texts.playlistChip(), texts.durationChip(), texts.thumbnail().toString()}), chips);
    }

    void playlistChip_data()
    {
        QTest::addColumn<bool>("playlist");
        QTest::addColumn<int>("count"); // -1 when unknown
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("chip");

        QTest::newRow("one video") << false << 3 << 0 << QString();
        QTest::newRow("size unknown") << true << -1 << 0 << u"Playlist"_s;
        QTest::newRow("whole list") << true << 12 << 0 << u"Playlist · 12"_s;
        QTest::newRow("one of three picked") << true << 3 << 1 << u"Playlist · 1 of 3"_s;
        QTest::newRow("all three picked") << true << 3 << 3 << u"Playlist · 3"_s;
        QTest::newRow("picked, size unknown") << true << -1 << 2 << u"Playlist · 2"_s;
    }

    void playlistChip()
    {
        QFETCH(bool, playlist);
        QFETCH(int, count);
        QFETCH(int, picked);
        QFETCH(QString, chip);
        QCOMPARE(CardTexts::playlistText(playlist, count < 0 ? std::nullopt : std::optional(count), picked), chip);
    }

    void siteTag_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("tag");
        QTest::newRow("a site") << u"Vimeo"_s << u"https://vimeo.com/1"_s << u"Vimeo"_s;
        QTest::newRow("the engine's fallback") << u"Generic"_s << QString() << QString();
        QTest::newRow("fallback, lower case") << u" generic"_s << u"https://www.example.org/a"_s << u"example.org"_s;
        QTest::newRow("media embedded in a page") << u"HTML5MediaEmbed"_s << u"http://127.0.0.1:8765/watch/a.html"_s << u"127.0.0.1"_s;
        QTest::newRow("none") << QString() << u"https://example.org/"_s << QString();
    }

    void siteTag()
    {
        QFETCH(QString, site);
        QFETCH(QString, url);
        QFETCH(QString, tag);
        QCOMPARE(CardTexts::siteTag(site, url), tag);
    }

    void spokenCard_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("just under half") << int(DLState::downloading) << 0.499 << u"Clip, Downloading, 49%"_s;
        QTest::newRow("all but done") << int(DLState::downloading) << 1.0 << u"Clip, Downloading, 100%"_s;
        QTest::newRow("waiting") << int(DLState::queued) << 0.0 << u"Clip, Queued"_s;
    }

    void spokenCard()
    {
        QFETCH(int, state);
        QFETCH(double, progress);
        QFETCH(QString, spoken);
        const QString status = state == DLState::queued ? u"Queued"_s : QString();
        QCOMPARE(CardTexts::spokenText(u"Clip"_s, DLState::Kind(state), progress, status), spoken);
    }

    // A screen reader hears the percent the card shows, and a new name only when that
    // number changes, not at every progress line; before the first line, what the card says.
    void spokenCardFollowsTheShownPercent()
    {
        DownloadItem item(u"https://example.org/v"_s, Quality::best, false);
        item.setTitle(u"Clip"_s);
        item.setState(DLState::downloading);
        CardTexts texts;
        texts.setItem(&item);
        QCOMPARE(texts.spoken(), u"Clip, "_s + texts.status());
        QSignalSpy spoken(&texts, &CardTexts::spokenChanged);
        for (int permille = 1; permille <= 1000; ++permille) {
            item.setProgress(permille / 1000.0);
            QVERIFY2(texts.spoken().endsWith(texts.status().section(u' ', 0, 0)), qPrintable(texts.spoken()));
        }
        // Once for each whole percent from 0 % to 100 %.
        QCOMPARE(spoken.size(), 101);
        QCOMPARE(texts.spoken(), u"Clip, Downloading, 100%"_s);
    }

    void windowPlacement_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<QSize>("minimum");

        const QRect wide(0, 0, 1920, 1040);
        QTest::newRow("first run, centred") << QRect(QPoint(), QSize(1080, 720)) << wide << QRect(420, 160, 1080, 720) << QSize(960, 640);
        QTest::newRow("last run's place") << QRect(100, 50, 1200, 800) << wide << QRect(100, 50, 1200, 800) << QSize(960, 640);
        QTest::newRow("last run's place is off screen now")
            << QRect(5000, 3000, 1200, 800) << wide << QRect(360, 120, 1200, 800) << QSize(960, 640);
        QTest::newRow("hanging off the bottom right") << QRect(1500, 900, 1080, 720) << wide << QRect(832, 312, 1080, 720) << QSize(960, 640);
        QTest::newRow("too small a size is raised to the minimum")
            << QRect(10, 10, 300, 200) << wide << QRect(10, 32, 960, 640) << QSize(960, 640);
        // 1400 x 900 at scale 1.5 leaves 933 x 600: neither the window nor its minimum may exceed
        // it, and the title bar above the content stays on the screen.
        QTest::newRow("scaled screen") << QRect(QPoint(), QSize(1080, 720)) << QRect(0, 0, 933, 600) << QRect(8, 32, 917, 560)
                                       << QSize(917, 560);
        // 1366 x 768 at 1.5, below a panel of 27 pixels.
        QTest::newRow("small scaled screen under a panel")
            << QRect(0, 0, 1080, 720) << QRect(0, 27, 911, 485) << QRect(8, 59, 895, 445) << QSize(895, 445);
        QTest::newRow("panel on the left") << QRect(QPoint(), QSize(1080, 720)) << QRect(48, 0, 1232, 800) << QRect(124, 40, 1080, 720)
                                           << QSize(960, 640);
    }

    void windowPlacement()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QFETCH(QSize, minimum);
        QCOMPARE(WindowPlacement::fitted(stored, available), placed);
        QCOMPARE(WindowPlacement::minimumFor(available), minimum);
    }

    void relativeDates_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");

        QTest::newRow("seconds") << qint64(20) << u"20 seconds ago"_s;
        QTest::newRow("hours") << qint64(2 * 3600 + 50) << u"2 hours ago"_s;
        QTest::newRow("a day") << qint64(86400 + 3600) << u"yesterday"_s;
        QTest::newRow("weeks") << qint64(15 * 86400) << u"2 weeks ago"_s;
        QTest::newRow("a year") << qint64(400 * 86400) << u"last year"_s;
    }

    void relativeDates()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QCOMPARE(DateText::relative(now.addSecs(-secondsAgo), now, QLocale(QLocale::English)), text);
    }

    void historySearch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("titles");

        QTest::newRow("nothing typed") << QString() << QStringList{u"Nightfall"_s, u"Two words"_s, u"Álbum"_s};
        QTest::newRow("capitals find any case") << u"TUBE"_s << QStringList{u"Nightfall"_s};
        QTest::newRow("a word only in the link") << u"secretpath"_s << QStringList{u"Álbum"_s};
        QTest::newRow("a single space") << u" "_s << QStringList{u"Two words"_s};
        QTest::newRow("accents are kept") << u"album"_s << QStringList{};
        QTest::newRow("no match") << u"zzz"_s << QStringList{};
    }

    // The filter stays a sound model while the search and the history under it change.
    void historySearch()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, titles);
        HistoryList list;
        HistoryFilter filter;
        filter.setSourceModel(&list);
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setSearch(search);
        auto add = [&list](const QString &title, const QString &url, const QString &site) {
            list.prepend({QUuid::createUuid(), title, url, {}, site, u"1080p"_s, QDateTime::currentDateTimeUtc(), {}, {}});
        };
        add(u"Álbum"_s, u"https://music.example/secretpath"_s, u"Music"_s);
        add(u"Two words"_s, u"https://vimeo.example/1"_s, u"Vimeo"_s);
        add(u"Nightfall"_s, u"https://example.org/n"_s, u"YouTube"_s);
        filter.setSearch(u"x"_s);
        filter.setSearch(search);

        QStringList shown;
        for (int row = 0; row < filter.rowCount(); ++row)
            shown << filter.index(row, 0).data(HistoryList::TitleRole).toString();
        std::sort(titles.begin(), titles.end());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, titles);
        list.removeId(list.entries().constFirst().id);
        list.clear();
        QCOMPARE(filter.rowCount(), 0);
    }

    void handEditedSettingsReadAsTheEngineReadsThem_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QString>("argument"); // in the engine's arguments exactly when the switch is on

        QTest::newRow("yes") << QByteArray("preferH264=yes") << u"preferH264"_s << QVariant(true) << u"-S"_s;
        QTest::newRow("off") << QByteArray("embedMeta=off") << u"embedMeta"_s << QVariant(false) << u"--embed-metadata"_s;
        QTest::newRow("a number") << QByteArray("embedThumb=0") << u"embedThumb"_s << QVariant(false) << u"--embed-thumbnail"_s;
        QTest::newRow("unreadable: the default") << QByteArray("subs=perhaps") << u"subs"_s << QVariant(false) << u"--write-subs"_s;
        QTest::newRow("unknown preset") << QByteArray("quality=p9999") << u"quality"_s << QVariant(u"best"_s) << QString();
        QTest::newRow("empty browser") << QByteArray("cookies=") << u"cookies"_s << QVariant(u"none"_s) << u"--cookies-from-browser"_s;
        QTest::newRow("browser outside the list")
            << QByteArray("cookies=netscape") << u"cookies"_s << QVariant(u"netscape"_s) << u"--cookies-from-browser"_s;
        QTest::newRow("out of range, shown as stored") << QByteArray("maxConcurrent=0") << u"maxConcurrent"_s << QVariant(0) << QString();
        QTest::newRow("a word for a number") << QByteArray("maxConcurrent=true") << u"maxConcurrent"_s << QVariant(1) << QString();
    }

    void handEditedSettingsReadAsTheEngineReadsThem()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, property);
        QFETCH(QVariant, shown);
        QFETCH(QString, argument);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(u"settings.conf"_s), "[General]\n" + line + "\n"));
        Settings settings(dir.filePath(u"settings.conf"_s));
        AppSettings bound(&settings);

        QCOMPARE(bound.property(property.toLatin1()), shown);
        if (!argument.isEmpty()) {
            const QStringList args = buildArgs({u"https://example.org/v"_s, Quality::p1080}, settings, u"/usr/bin/ffmpeg"_s);
            const bool on = shown.typeId() == QMetaType::Bool ? shown.toBool() : shown != u"none"_s;
            QCOMPARE(args.contains(argument), on);
        }
    }

    void eachSettingAnnouncesOnlyItself_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // Every row of the table, and every other property that announces itself.
        const QMetaObject &meta = AppSettings::staticMetaObject;
        QStringList keys;
        for (const SettingRow &row : Settings::rows())
            keys << row.key;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            if (property.hasNotifySignal() && property.notifySignal().name() == property.name() + QByteArray("Changed"))
                keys << QString::fromLatin1(property.name());
        }
        keys.removeDuplicates();
        for (const QString &key : keys) {
            const int index = meta.indexOfProperty(key.toLatin1().constData());
            QVariant value = index >= 0 && meta.property(index).typeId() == QMetaType::Bool ? QVariant(true) : QVariant(u"4"_s);
            if (key == u"folder")
                value = QDir::tempPath();
            else if (key == u"quality")
                value = u"mp3"_s;
            else if (key == u"schemeLocalAddresses")
                value = u"allow"_s;
            else if (key == u"engineChannel")
                value = u"nightly"_s;
            QTest::newRow(qPrintable(key)) << key << value;
        }
    }

    // Every row of the settings table reaches QML: a property named as its key hears of
    // that key alone.
    void eachSettingAnnouncesOnlyItself()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        const QMetaObject &meta = AppSettings::staticMetaObject;
        QVERIFY(meta.indexOfProperty(key.toLatin1().constData()) >= 0);
        QTemporaryDir dir;
        Settings settings(dir.filePath(u"settings.conf"_s));
        AppSettings bound(&settings);
        QStringList heard;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&bound, meta.method(i)));
        }
        settings.setValue(key, value);
        for (const auto &spy : spies) {
            if (!spy->isEmpty())
                heard << QString::fromLatin1(spy->signal());
        }
        QCOMPARE(heard, QStringList{key + u"Changed()"_s});
        QCOMPARE(bound.property(key.toLatin1()).toString(), value.toString());
    }

    void stepperStaysInItsRange_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("after");

        QTest::newRow("down from the default") << 2 << -1 << 1;
        QTest::newRow("not below 1") << 1 << -1 << 1;
        QTest::newRow("not above 6") << 6 << 1 << 6;
        QTest::newRow("down from above the range") << 9 << -1 << 6;
        QTest::newRow("up from below the range") << -3 << 1 << 1;
    }

    void stepperStaysInItsRange()
    {
        QFETCH(int, stored);
        QFETCH(int, delta);
        QFETCH(int, after);
        QTemporaryDir dir;
        Settings settings(dir.filePath(u"settings.conf"_s));
        settings.setValue(SettingsKey::maxConcurrent, stored);
        AppSettings bound(&settings);
        bound.stepMaxConcurrent(delta);
        QCOMPARE(settings.integer(SettingsKey::maxConcurrent), after);
    }

    // An entry the engine could not read (null in its list) stays at its place with the
    // reason it gave, and is never picked; when the engine's error lines do not pair up with
    // the missing entries, none is guessed.
    void planListsUnavailableEntries_data()
    {
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("reason");
        QTest::newRow("reason given") << QStringList{u"ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found"_s}
                                      << u"The site doesn’t have this page or file (it doesn’t exist or was removed). Check the link."_s;
        QTest::newRow("no reason") << QStringList{} << u"Unavailable"_s;
    }

    void planListsUnavailableEntries()
    {
        QFETCH(QStringList, errors);
        QFETCH(QString, reason);
        PlaylistPlan plan;
        QAbstractItemModelTester tester(&plan, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QByteArray json = R"({"_type": "playlist", "playlist_count": 3, "entries": [
            {"title": "One", "playlist_index": 1, "filesize": 1000000}, null,
            {"title": "Three", "playlist_index": 3, "filesize": 2000000}]})";
        plan.setListing(u"https://example.org/feed"_s, MediaInfo::parse(json), errors);
        QCOMPARE(plan.count(), 3);
        QCOMPARE(plan.problem(), QString());
        const auto at = [&plan](int row, int role) { return plan.index(row, 0).data(role); };
        QCOMPARE(at(1, PlaylistPlan::TitleRole).toString(), u"Item 2"_s);
        QCOMPARE(at(1, PlaylistPlan::AvailableRole).toBool(), false);
        QCOMPARE(at(1, PlaylistPlan::ReasonRole).toString(), reason);
        QCOMPARE(at(2, PlaylistPlan::ReasonRole).toString(), QString());
        QCOMPARE(plan.summary(), u"2 of 2 chosen · 1 unavailable · about 3.0 MB"_s);
        // Every readable entry is picked, yet only those are asked for.
        QCOMPARE(plan.playlistItems(u"https://example.org/feed"_s), (QList<int>{1, 3}));
        plan.toggle(1);
        plan.pickAll(false);
        plan.pickAll(true);
        QCOMPARE(at(1, PlaylistPlan::PickedRole).toBool(), false);
        plan.toggle(0);
        QCOMPARE(plan.playlistItems(u"https://example.org/feed"_s), QList<int>{3});
        plan.toggle(2);
        QVERIFY(plan.nothingPicked(u"https://example.org/feed"_s));
        QCOMPARE(plan.summary(), u"0 of 2 chosen · 1 unavailable"_s);
    }
};

QTEST_GUILESS_MAIN(TestViewHelpers)
#include "tst_viewhelpers.moc"
