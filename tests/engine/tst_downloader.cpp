#include "base/paths.h"
#include "engine/downloadqueue.h"
#include "engine/enginesetup.h"
#include "engine/interrupteddownloads.h"
#include "engine/probes.h"
#include "engine/queuejournal.h"
#include "engine/runfiles.h"
#include "history/historybook.h"
#include "history/historylist.h"
#include "history/historystore.h"
#include "intake/linkintake.h"
#include "model/downloaditem.h"
#include "model/downloadlist.h"
#include "root/downloader.h"
#include "settings/settings.h"
#include "support/fakeclipboard.h"
#include "support/files.h"
#include "support/processes.h"
#include "support/recordingdesktop.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {
constexpr int kSlow = 15000;
} // namespace

// The queue, the runs and the probes driven through a stand-in for yt-dlp
// (fake-yt-dlp), which lets each test choose what the engine prints, when it ends
// and how it answers signals. The real engine runs in tst_endtoend.
class TestDownloader : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_trace = m_root->filePath(u"trace"_s);
        m_folder = m_root->filePath(u"downloads"_s);
        QDir().mkpath(m_trace);
        qputenv("FAKE_ENGINE_DIR", m_trace.toLocal8Bit());
        Tools::setLocations({m_root->filePath(u"support"_s), {}, m_root->filePath(u"cache"_s)});
        m_settings = std::make_unique<Settings>(m_root->filePath(u"settings.ini"_s));
        m_settings->setValue(SettingsKey::folder, m_folder);
        // Only the local server is ever asked: no look at the release location.
        m_settings->setValue(SettingsKey::checkEngineUpdates, false);
        m_desktop.calls.clear();
    }

    void cleanup()
    {
        m_tester.reset();
        m_downloader.reset();
        // The settings write their file when they go: before their folder does.
        m_settings.reset();
        m_root.reset();
    }

    // The links of one text are probed at once, and whichever probe ends first may start
    // first, up to the limit. A slot that frees goes to the oldest queued item; a pass without
    // a free slot starts nothing.
    void schedulerKeepsTheLimit()
    {
        makeDownloader(2);
        QSignalSpy inserted(m_downloader->queue()->items(), &QAbstractItemModel::rowsInserted);
        m_downloader->queue()->add(u"first %1, then %2 and at last %3."_s.arg(link(u"hold-1"_s), link(u"hold-2"_s), link(u"hold-3"_s)));

        QCOMPARE(inserted.size(), 3);
        QCOMPARE(states(), (QStringList{u"hold-1=fetching"_s, u"hold-2=fetching"_s, u"hold-3=fetching"_s}));
        QCOMPARE(m_downloader->queue()->activeCount(), 3);

        // Probes end in any order, and whichever ends first may start first.
        QTRY_COMPARE_WITH_TIMEOUT(states().filter(u"=downloading"_s).size(), 2, kSlow);
        QTRY_COMPARE_WITH_TIMEOUT(states().filter(u"=queued"_s).size(), 1, kSlow);
        for (DownloadItem *item : m_downloader->queue()->items()->items()) {
            const QString name = item->url().section(u'/', -1);
            // The title the run prints replaces the probe's.
            if (item->stateName() == u"queued")
                QCOMPARE(item->title(), u"Title of "_s + name);
            else
                QTRY_COMPARE(item->title(), u"Held "_s + name);
        }

        addAndWait(u"hold-4"_s, u"queued"_s);
        const QString waiting = states().filter(u"=queued"_s).constFirst().section(u'=', 0, 0);
        release(states().filter(u"=downloading"_s).constFirst().section(u'=', 0, 0));
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(waiting)->stateName(), u"downloading"_s, kSlow);
        m_downloader->queue()->pump();
        QCOMPARE(itemFor(u"hold-4"_s)->stateName(), u"queued"_s);
        releaseAllAndDrain(4);
    }

    // Outside the download window links wait, saying until when; the window opening starts
    // them, "Start now" starts one at once, and closing the window cuts off nothing that runs.
    // The clock is the test's, a moment before the window opens, and runs on in real time.
    void downloadWindowHoldsQueuedItemsBackUntilItOpens()
    {
        m_settings->setValue(SettingsKey::downloadWindow, true);
        m_settings->setValue(SettingsKey::downloadWindowStart, 60); // 01:00
        m_settings->setValue(SettingsKey::downloadWindowEnd, 420); // 07:00
        makeDownloader(3);
        QDateTime start(QDate(2026, 12, 9), QTime(0, 59, 56));
        QElapsedTimer elapsed;
        elapsed.start();
        m_downloader->queue()->setClock([&] { return start.addMSecs(elapsed.elapsed()); });
        const auto restartClock = [&](const QTime &at) {
            start = QDateTime(QDate(2026, 12, 9), at);
            elapsed.restart();
        };

        // Alone, a link would start without a probe; outside the window it waits for it.
        m_downloader->queue()->add(link(u"hold-1"_s));
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(u"hold-1"_s)->stateName(), u"queued"_s, kSlow);
        QCOMPARE(itemFor(u"hold-1"_s)->waitsUntil(), std::optional(QDateTime(QDate(2026, 12, 9), QTime(1, 0))));
        addAndWait(u"hold-2"_s, u"queued"_s);
        m_downloader->queue()->startNow(itemFor(u"hold-2"_s));
        QCOMPARE(itemFor(u"hold-2"_s)->stateName(), u"downloading"_s);
        QCOMPARE(itemFor(u"hold-2"_s)->waitsUntil(), std::nullopt);
        QCOMPARE(itemFor(u"hold-1"_s)->stateName(), u"queued"_s);

        // 01:00 comes: the one left waiting starts by itself.
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(u"hold-1"_s)->stateName(), u"downloading"_s, kSlow);
        QVERIFY(elapsed.elapsed() >= 3900);
        QCOMPARE(itemFor(u"hold-1"_s)->waitsUntil(), std::nullopt);

        // 07:00 passes while both run: they go on, and a link added now waits for tomorrow.
        restartClock(QTime(7, 0, 1));
        addAndWait(u"hold-3"_s, u"queued"_s);
        QCOMPARE(itemFor(u"hold-3"_s)->waitsUntil(), std::optional(QDateTime(QDate(2026, 12, 10), QTime(1, 0))));
        QCOMPARE(itemFor(u"hold-1"_s)->stateName(), u"downloading"_s);
        release(u"hold-1"_s);
        release(u"hold-2"_s);
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(u"hold-1"_s)->stateName(), u"done"_s, kSlow);
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(u"hold-2"_s)->stateName(), u"done"_s, kSlow);
        QCOMPARE(itemFor(u"hold-3"_s)->stateName(), u"queued"_s);

        // Switching the window off lets it go at once.
        m_settings->setValue(SettingsKey::downloadWindow, false);
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(u"hold-3"_s)->stateName(), u"downloading"_s, kSlow);
        release(u"hold-3"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_downloader->queue()->activeCount(), 0, kSlow);
    }

    // A failed run says the most telling line it has; one that ends well is done and recorded
    // even without a file. A playlist that ends well despite failed entries is the real
    // feed's, in tst_endtoend::feedAsPlaylist.
    void completion_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("message"); // empty: done
        QTest::newRow("no error line: a sentence and the last line")
            << u"status-2"_s << u"The download failed. yt-dlp’s last message: [generic] Extracting URL: http://fake.invalid/status-2"_s;
        QTest::newRow("no output: the exit status") << u"silent-3"_s << u"yt-dlp exited with code 3"_s;
        QTest::newRow("single video with files but an error") << u"files-s"_s << u"The site doesn’t have this page or file"_s;
        QTest::newRow("exit 0 without files") << u"silent-0"_s << QString();
    }

    void completion()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, message);
        makeDownloader();
        m_settings->setValue(SettingsKey::soundOnDone, false);
        m_downloader->queue()->add(link(scenario), Quality::p1080);
        DownloadItem *item = m_downloader->queue()->items()->at(0);
        QTRY_VERIFY_WITH_TIMEOUT(item->state().isFinished(), kSlow);
        QCOMPARE(item->stateName(), message.isEmpty() ? u"done"_s : u"failed"_s);
        QVERIFY2(item->failureMessage().startsWith(message), qPrintable(item->failureMessage()));

        const auto &history = m_downloader->history()->entries();
        if (!message.isEmpty()) {
            QCOMPARE(history.size(), 0);
            QCOMPARE(m_desktop.calls, QStringList{u"failed "_s + item->title() + u": "_s + item->failureMessage()});
            return;
        }
        QTRY_COMPARE(m_desktop.calls, (QStringList{u"attention"_s, u"notify "_s + item->title()}));
        QCOMPARE(history.size(), 1);
        const HistoryEntry &entry = history.first();
        QCOMPARE((QStringList{entry.url, entry.quality, entry.title, entry.site}),
                 (QStringList{link(scenario), u"1080p"_s, item->title(), u"Fake"_s}));
        QCOMPARE(entry.bytes, 0);
        QCOMPARE(entry.file, std::nullopt);
        QVERIFY(qAbs(entry.date.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    // Probes take turns, a few at a time. Whatever becomes of the engine while they are held,
    // every link ends and none waits forever: probed and run, told the engine is gone, or
    // told it could not be started.
    void probesTakeTurns_data()
    {
        QTest::addColumn<QString>("engine"); // what becomes of it
        QTest::addColumn<QStringList>("endings"); // how each link ends, sorted
        const int held = Probes::kMaxRunning;
        QTest::newRow("stays") << QString() << QStringList(held + 2, u"This link isn’t supported (no video found)."_s);
        QTest::newRow("removed") << u"removed"_s
                                 << QStringList(held, u"Engine not installed"_s)
                                        + QStringList(2, u"Engine not installed — click Install now."_s);
        QTest::newRow("no longer executable") << u"unusable"_s << QStringList(held + 2, u"Couldn’t start yt-dlp"_s);
    }

    void probesTakeTurns()
    {
        QFETCH(QString, engine);
        QFETCH(QStringList, endings);
        makeDownloader(1);
        QString text;
        for (int n = 0; n < Probes::kMaxRunning + 2; ++n)
            text += link(u"probe-hold-%1"_s.arg(n)) + u'\n';
        m_downloader->queue()->add(text);
        QCOMPARE(m_downloader->queue()->probes()->running(), Probes::kMaxRunning);
        QTRY_COMPARE_WITH_TIMEOUT(probing(), Probes::kMaxRunning, kSlow);
        QCOMPARE(m_downloader->queue()->activeCount(), Probes::kMaxRunning + 2);
        if (engine == u"removed") {
            QVERIFY(QFile::remove(m_downloader->engine()->ytdlpPathText()));
            m_downloader->engine()->refresh();
            QVERIFY(!m_downloader->engine()->ready());
        } else if (engine == u"unusable") {
            QVERIFY(QFile::setPermissions(m_downloader->engine()->ytdlpPathText(), QFileDevice::ReadOwner));
        }
        release(u"probes"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_downloader->queue()->activeCount(), 0, kSlow);
        QStringList ended;
        for (const DownloadItem *item : m_downloader->queue()->items()->items()) {
            ended << item->failureMessage().section(u": "_s, 0, 0);
            QVERIFY(!m_downloader->queue()->runs(item->id()));
        }
        ended.sort();
        QCOMPARE(ended, endings);
        if (engine.isEmpty())
            QCOMPARE(readFile(trace(u"probes.log"_s)).count('\n'), Probes::kMaxRunning + 2);
    }

    // A run is interrupted first, so that yt-dlp and ffmpeg can stop cleanly; one that ignores
    // the interrupt is given its time, then terminated with its child, not only the engine.
    void cancelInterruptsThenTerminates()
    {
        makeDownloader();
        m_downloader->queue()->add(link(u"stubborn-1"_s));
        DownloadItem *item = m_downloader->queue()->items()->at(0);
        QTRY_COMPARE_WITH_TIMEOUT(item->stateName(), u"downloading"_s, kSlow);
        QTRY_VERIFY(pidOf(u"child-stubborn-1.pid"_s) > 0);
        const qint64 engine = pidOf(u"run-stubborn-1.pid"_s);
        const qint64 child = pidOf(u"child-stubborn-1.pid"_s);
        QCOMPARE(m_downloader->queue()->processGroup(item->id()), engine);

        m_downloader->queue()->cancel(item);
        QTRY_COMPARE(readFile(trace(u"signals-stubborn-1"_s)), QByteArray("INT\n"));
        QCOMPARE(item->stateName(), u"downloading"_s);
        QTRY_COMPARE_WITH_TIMEOUT(item->stateName(), u"cancelled"_s, kSlow);
        QCOMPARE(readFile(trace(u"signals-stubborn-1"_s)), QByteArray("INT\nTERM\n"));
        QTRY_VERIFY(!processAlive(child));
        QVERIFY(!processAlive(engine));
        QCOMPARE(m_desktop.calls, QStringList());
        QCOMPARE(m_downloader->history()->count(), 0);
    }

    // Cancelling or removing an item ends what it has running, a probe or a run, and a freed
    // slot goes to the next queued item; a cancelled probe's answer never changes its item.
    void cancelAndRemoveAtEachStage()
    {
        makeDownloader(1);
        addAndWait(u"hold-1"_s, u"downloading"_s);
        addAndWait(u"hold-2"_s, u"queued"_s);
        addAndWait(u"hold-3"_s, u"queued"_s);
        m_downloader->queue()->add(link(u"probe-hold-c"_s));
        m_downloader->queue()->add(link(u"probe-hold-r"_s));
        QTRY_COMPARE_WITH_TIMEOUT(probing(), 2, kSlow);
        QTRY_VERIFY(pidOf(u"run-hold-1.pid"_s) > 0);
        QList<qint64> ending{pidOf(u"run-hold-1.pid"_s)};
        for (const QString &file : QDir(m_trace).entryList({u"probing-*"_s}))
            ending << file.section(u'-', 1).toLongLong();

        m_downloader->queue()->cancel(itemFor(u"probe-hold-c"_s));
        m_downloader->queue()->remove(itemFor(u"probe-hold-r"_s));
        m_downloader->queue()->cancel(itemFor(u"hold-2"_s));
        QPointer<DownloadItem> removed = itemFor(u"hold-1"_s);
        m_downloader->queue()->remove(removed);
        QCOMPARE(states(), (QStringList{u"hold-2=cancelled"_s, u"hold-3=queued"_s, u"probe-hold-c=cancelled"_s}));
        QCOMPARE(m_downloader->queue()->probes()->running(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(ending.cbegin(), ending.cend(), processAlive), kSlow);
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(u"hold-3"_s)->stateName(), u"downloading"_s, kSlow);
        QTRY_VERIFY(removed.isNull());
        QCOMPARE(itemFor(u"probe-hold-c"_s)->stateName(), u"cancelled"_s);
        QCOMPARE(itemFor(u"probe-hold-c"_s)->title(), link(u"probe-hold-c"_s));
        releaseAllAndDrain(3);
        QCOMPARE(m_downloader->history()->count(), 1);
    }

    // A step whose line is still unfinished shows while it runs, not once it is over.
    void unfinishedStepLineShows()
    {
        makeDownloader();
        DownloadItem *item = addAndWait(u"glued-1"_s, u"processing"_s);
        QCOMPARE(item->step(), u"ExtractAudio"_s);
        QVERIFY(item->log().size() == 1);
        release(u"glued-1"_s);
        QTRY_COMPARE_WITH_TIMEOUT(item->stateName(), u"done"_s, kSlow);
        QCOMPARE(item->files(), QStringList{m_folder + u"/glued-1.mp3"_s});
    }

    // Downloads that end together are announced once, with how many they were; one that
    // ends alone is announced by its title.
    void finishedTogetherAreAnnouncedOnce()
    {
        makeDownloader(3);
        for (int n = 1; n <= 3; ++n)
            addAndWait(u"hold-%1"_s.arg(n), u"downloading"_s);
        releaseAllAndDrain(3);
        const auto notices = [this] { return m_desktop.calls.filter(u"notify"_s); };
        QTRY_COMPARE(notices(), QStringList{u"notify 3 downloads finished"_s});

        addAndWait(u"hold-4"_s, u"downloading"_s);
        release(u"hold-4"_s);
        QTRY_COMPARE(notices().size(), 2);
        QCOMPARE(notices().last(), u"notify Held hold-4"_s);
    }

    // Opening runs the desktop's handler for the file: only media is opened, anything a site
    // could name to be run is shown in its folder instead.
    void openOnlyMedia()
    {
        makeDownloader();
        QVERIFY(QDir().mkpath(m_folder));
        QStringList expected;
        for (const QString &name : {u"clip.MP4"_s, u"song.opus"_s, u"launcher.desktop"_s, u"run.sh"_s, u"noextension"_s}) {
            const QString path = m_folder + u'/' + name;
            QVERIFY(writeFile(path));
            m_downloader->open(path);
            expected << (name.contains(u".MP4"_s) || name.contains(u".opus"_s) ? u"open "_s : u"reveal "_s) + path;
        }
        QCOMPARE(m_desktop.calls, expected);

        // A file that is gone is said to be gone, not blamed on the file manager.
        QSignalSpy gone(m_downloader.get(), &Downloader::fileGone);
        const QString deleted = m_folder + u"/deleted.mp4"_s;
        m_downloader->open(deleted);
        m_downloader->reveal(deleted);
        QCOMPARE(gone.size(), 2);
        QCOMPARE(gone.at(0).at(0).toString(), deleted);
        QCOMPARE(m_desktop.calls, expected);
    }

    // A retry never starts a running item a second time and starts a failed one afresh, after
    // the running one; clearing what has finished removes rows, never resets the list.
    void retryAndClearFinished()
    {
        makeDownloader(1);
        DownloadItem *failed = addAndWait(u"page"_s, u"failed"_s);
        DownloadItem *running = addAndWait(u"hold-1"_s, u"downloading"_s);
        QTRY_COMPARE(running->title(), u"Held hold-1"_s);
        m_downloader->queue()->retry(running);
        QCOMPARE(running->stateName(), u"downloading"_s);
        m_downloader->queue()->retry(failed);
        QCOMPARE(failed->stateName(), u"queued"_s);
        QCOMPARE(failed->progress(), 0.0);

        m_downloader->queue()->add(link(u"probe-hold-q"_s));
        QSignalSpy reset(m_downloader->queue()->items(), &QAbstractItemModel::modelReset);
        release(u"hold-1"_s);
        QTRY_COMPARE_WITH_TIMEOUT(failed->stateName(), u"failed"_s, kSlow);
        m_downloader->queue()->clearFinished();
        QCOMPARE(states(), QStringList{u"probe-hold-q=fetching"_s});
        QCOMPARE(reset.size(), 0);
    }

    // The journal follows the list as it changes; a later start reads the history back and
    // offers back what was unfinished.
    void journalOffersTheUnfinishedBack()
    {
        makeDownloader(1);
        DownloadOptions options;
        options.rateLimit = 1000;
        m_downloader->queue()->add(link(u"hold-a"_s), Quality::p720, false, options);
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(u"hold-a"_s)->stateName(), u"downloading"_s, kSlow);
        // The run's own title line follows its start; the next change of the list writes it.
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(u"hold-a"_s)->title(), u"Held hold-a"_s, kSlow);
        // One that came from outside, unvouched for.
        m_downloader->queue()->add(link(u"hold-b"_s), std::nullopt, false, {}, true);
        QTRY_COMPARE_WITH_TIMEOUT(itemFor(u"hold-b"_s)->stateName(), u"queued"_s, kSlow);
        const auto journal = [] { return QueueJournal::load(InterruptedDownloads::journalFile()).entries; };
        QTRY_COMPARE(journal().size(), 2);
        QCOMPARE(journal().at(0).stage, JournalEntry::Stage::queued);
        QCOMPARE(journal().at(1).stage, JournalEntry::Stage::running);
        QCOMPARE(journal().at(1).options, options);
        QCOMPARE(journal().at(1).title, u"Held hold-a"_s);

        // A crash leaves the journal as it was last written; the next start, which writes it
        // once its queued work has been handled, must not write over it before the user has chosen.
        const HistoryEntry earlier{QUuid::createUuid(),
                                   u"Earlier"_s,
                                   link(u"e"_s),
                                   {},
                                   {},
                                   u"720p"_s,
                                   QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC),
                                   {},
                                   {}};
        QVERIFY(HistoryStore::save(Tools::supportDir() + u"/history.json"_s, {earlier}));
        remake();
        QCOMPARE(m_downloader->history()->entries(), QList<HistoryEntry>{earlier});
        QCOMPARE(m_downloader->interrupted()->count(), 2);
        QCOMPARE(m_downloader->queue()->items()->count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(journal().size(), 2);

        m_downloader->interrupted()->resume();
        QCOMPARE(m_downloader->interrupted()->count(), 0);
        QCOMPARE(states(), (QStringList{u"hold-a=downloading"_s, u"hold-b=queued"_s}));
        QCOMPARE(itemFor(u"hold-a"_s)->title(), u"Held hold-a"_s);
        QCOMPARE(itemFor(u"hold-a"_s)->quality(), Quality::p720);
        // What came from outside runs behind the guard after a crash too.
        QVERIFY(!itemFor(u"hold-a"_s)->guarded());
        QVERIFY(itemFor(u"hold-b"_s)->guarded());

        // Another crash while they run; discarding lets the offered downloads go for good.
        remake();
        QCOMPARE(m_downloader->interrupted()->count(), 2);
        m_downloader->interrupted()->discard();
        QTRY_COMPARE(journal().size(), 0);
    }

    void unreadableJournalIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray entry = R"({"url":"https://example.org/v","quality":"best","playlist":false,"stage":"queued",)"
                                 R"("folder":"/videos","title":"","site":"","uploader":"","options":{}})";
        const auto items = [&entry](const char *from, const char *to) {
            return R"({"version":1,"items":[)" + QByteArray(entry).replace(from, to) + "]}";
        };
        QTest::newRow("cut short") << QByteArray(R"({"version":1,"items":[{"url":)");
        QTest::newRow("another version") << R"({"version":2,"items":[)" + entry + "]}";
        QTest::newRow("unknown quality") << items("best", "8k");
        QTest::newRow("not a web link") << items("https:", "file:");
        QTest::newRow("options that escape the folder") << items("{}", R"({"outputPattern":"../%(title)s.%(ext)s"})");
    }

    void unreadableJournalIsKept()
    {
        QFETCH(QByteArray, content);
        QVERIFY(writeFile(InterruptedDownloads::journalFile(), content));

        makeDownloader();
        QCOMPARE(m_downloader->interrupted()->count(), 0);
        const QString aside = m_downloader->interrupted()->setAside();
        QVERIFY(aside.startsWith(InterruptedDownloads::journalFile() + u".unreadable-"_s));
        m_downloader->queue()->add(link(u"probe-hold-c"_s));
        QTRY_COMPARE(QueueJournal::load(InterruptedDownloads::journalFile()).entries.size(), 1);
        QCOMPARE(readFile(aside), content);
        m_downloader->interrupted()->dismissSetAside();
        QCOMPARE(m_downloader->interrupted()->setAside(), QString());
    }

    void clipboardAndScheme()
    {
        makeDownloader();
        FakeClipboard clipboard;
        m_downloader->setClipboard(&clipboard);

        m_settings->setValue(SettingsKey::watchClipboard, false);
        clipboard.copy(link(u"probe-hold-1"_s) + u" "_s + link(u"probe-hold-2"_s));
        m_downloader->intake()->checkClipboard();
        QCOMPARE(clipboard.reads, 0);
        m_settings->setValue(SettingsKey::watchClipboard, true);
        m_downloader->intake()->checkClipboard();
        QCOMPARE(m_downloader->intake()->clipboardSuggestion(), link(u"probe-hold-1"_s));
        // The paste command adds every link, which withdraws the offer.
        m_downloader->intake()->addFromClipboard();
        QCOMPARE(m_downloader->queue()->items()->count(), 2);
        QVERIFY(!m_downloader->intake()->hasClipboardSuggestion());
        // A link already in the list is not offered.
        clipboard.copy(link(u"probe-hold-2"_s));
        m_downloader->intake()->checkClipboard();
        QVERIFY(!m_downloader->intake()->hasClipboardSuggestion());
        // Nor one downloaded before: the history has it, whatever the list holds.
        DownloadItem earlier(link(u"probe-earlier"_s), Quality::best, false);
        earlier.setTitle(u"Earlier"_s);
        m_downloader->historyBook()->record(earlier);
        clipboard.copy(link(u"probe-earlier"_s));
        m_downloader->intake()->checkClipboard();
        QVERIFY(!m_downloader->intake()->hasClipboardSuggestion());

        // A scheme address adds its link and brings the window up, even when it holds none.
        // A name that resolves nowhere cannot be called public: it is added once confirmed.
        m_downloader->intake()->handleSchemeURL(u"vireloom://download?url=http%3A%2F%2Ffake.invalid%2Fprobe-hold-s&quality=mp3&playlist=1"_s);
        QCOMPARE(m_downloader->intake()->schemeHostToConfirm(), u"fake.invalid"_s);
        m_downloader->intake()->confirmSchemeLink();
        DownloadItem *item = m_downloader->queue()->items()->at(0);
        QCOMPARE(item->url(), link(u"probe-hold-s"_s));
        QCOMPARE(item->quality(), Quality::mp3);
        QVERIFY(item->playlist());
        m_downloader->intake()->handleSchemeURL(u"vireloom://download?url&quality=mp3"_s);
        QCOMPARE(m_downloader->queue()->items()->count(), 3);
        QCOMPARE(m_desktop.calls, (QStringList{u"activate"_s, u"activate"_s}));
    }

    // The run's copy of the cookies file and the file that gives it the proxy are the user's
    // alone while it runs and gone once it ends; the user's own file is never handed over.
    // The engine runs in its own empty folder, not in the support or download folder.
    void privateRunFiles()
    {
        const QString cookies = m_root->filePath(u"cookies.txt"_s);
        QVERIFY(writeFile(cookies, "# Netscape HTTP Cookie File\n"));
        m_settings->setValue(SettingsKey::cookiesFile, cookies);
        m_settings->setValue(SettingsKey::proxy, u"http://me:s3cret@127.0.0.1:9"_s);
        makeDownloader();
        DownloadItem *item = addAndWait(u"hold-1"_s, u"downloading"_s);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(trace(u"run-hold-1.private"_s)), kSlow);
        const QString config = RunFiles::config(item->id());
        const QString copy = RunFiles::cookies(item->id());
        QTRY_COMPARE(readFile(trace(u"run-hold-1.private"_s)), "600 " + copy.toUtf8() + "\n600 " + config.toUtf8() + "\n700\n");
        QCOMPARE(readFile(config), QByteArray("--proxy 'http://me:s3cret@127.0.0.1:9'\n"));
        QVERIFY(!readFile(trace(u"run-hold-1.args"_s)).contains("s3cret"));
        QCOMPARE(readFile(trace(u"run-hold-1.cwd"_s)).trimmed(), QFileInfo(Tools::engineWorkDir()).canonicalFilePath().toUtf8());
        release(u"hold-1"_s);
        QTRY_COMPARE_WITH_TIMEOUT(item->stateName(), u"done"_s, kSlow);
        QVERIFY(!QFileInfo::exists(config));
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(readFile(cookies), QByteArray("# Netscape HTTP Cookie File\n"));
    }

    // The probe's reading of a single video serves its download, which then does not read
    // the page again; it goes when the download ends. When its media addresses have
    // expired before a byte came, the page is read anew, once.
    void probedReadingServesTheDownload_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("runs");
        QTest::newRow("read once") << u"files-once"_s << 1;
        QTest::newRow("addresses expired") << u"expired-once"_s << 2;
    }

    void probedReadingServesTheDownload()
    {
        QFETCH(QString, scenario);
        QFETCH(int, runs);
        makeDownloader();
        m_downloader->queue()->add(link(scenario));
        DownloadItem *item = m_downloader->queue()->items()->at(0);
        const QString reading = Probes::readingFile(item->id());
        QTRY_VERIFY_WITH_TIMEOUT(item->state().isFinished(), kSlow);
        QCOMPARE(item->files().isEmpty(), false);

        const QList<QByteArray> commandLines = readFile(trace(u"run-"_s + scenario + u".args"_s)).trimmed().split('\n');
        QCOMPARE(commandLines.size(), runs);
        QVERIFY2(commandLines.first().endsWith("--load-info-json " + reading.toUtf8()), commandLines.first().constData());
        QVERIFY(!commandLines.first().contains("fake.invalid"));
        if (runs == 2) {
            QVERIFY(commandLines.last().endsWith("-- " + link(scenario).toUtf8()));
            QCOMPARE(item->stateName(), u"done"_s);
        }
        QVERIFY(item->log().first().endsWith(u" # "_s + link(scenario)) || runs == 2);
        QVERIFY(!QFileInfo::exists(reading));
    }

    // A link added while nothing else waits or runs starts at once and says what it is
    // while it runs: no probe. A link that turns out to list several stops before
    // fetching anything and is downloaded again as the playlist it is. A link added beside
    // a running one is probed first.
    void startingAlone()
    {
        m_startsAtOnce = true;
        const auto restore = qScopeGuard([this] { m_startsAtOnce = false; });
        makeDownloader();

        m_downloader->queue()->add(link(u"hold-alone"_s));
        DownloadItem *alone = itemFor(u"hold-alone"_s);
        QCOMPARE(alone->stateName(), u"downloading"_s);
        QTRY_COMPARE_WITH_TIMEOUT(alone->title(), u"Held hold-alone"_s, kSlow);
        QCOMPARE((std::pair{alone->site(), alone->expectedBytes()}), (std::pair{u"Fake"_s, std::optional<double>(1000)}));
        QCOMPARE(alone->expectedParts(), 2);

        // Beside it, a link is probed.
        m_downloader->queue()->add(link(u"list-beside"_s));
        QCOMPARE(itemFor(u"list-beside"_s)->stateName(), u"fetching"_s);
        release(u"hold-alone"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_downloader->queue()->activeCount(), 0, kSlow);
        QCOMPARE(states(), (QStringList{u"hold-alone=done"_s, u"list-beside=done"_s}));
        m_downloader->queue()->clearFinished();

        m_downloader->queue()->add(link(u"list-alone"_s));
        DownloadItem *list = itemFor(u"list-alone"_s);
        QTRY_VERIFY_WITH_TIMEOUT(list->state().isFinished(), kSlow);
        QCOMPARE(list->stateName(), u"done"_s);
        QVERIFY(list->playlist());
        QCOMPARE((std::pair{list->title(), list->playlistCount()}), (std::pair{u"List list-alone"_s, std::optional<int>(2)}));
        const QList<QByteArray> runs = readFile(trace(u"run-list-alone.args"_s)).trimmed().split('\n');
        QCOMPARE(runs.size(), 2);
        QVERIFY(runs.first().contains("--match-filter !playlist_index --break-on-reject") && runs.first().contains("--no-playlist"));
        QVERIFY(!runs.last().contains("playlist_index --break") && runs.last().contains("--yes-playlist"));

        // Nothing was probed but the list added beside the first.
        const QList<QByteArray> probes = readFile(trace(u"probes.log"_s)).trimmed().split('\n');
        QVERIFY(probes.size() == 1 && probes.first().endsWith("list-beside"));
        QCOMPARE(readFile(trace(u"run-hold-alone.args"_s)).count('\n'), 1);
    }

    // A section that begins past the end of the video is refused once the probe has told
    // the length, before anything is fetched; one inside it goes ahead. Even alone, a link
    // with a section is probed first.
    void sectionPastTheEndIsRefused()
    {
        m_startsAtOnce = true;
        const auto restore = qScopeGuard([this] { m_startsAtOnce = false; });
        makeDownloader();
        DownloadOptions past;
        past.section = DownloadOptions::TimeRange{90, std::nullopt};
        m_downloader->queue()->add(link(u"files-past"_s), std::nullopt, false, past);
        DownloadItem *item = itemFor(u"files-past"_s);
        QCOMPARE(item->stateName(), u"fetching"_s);
        QTRY_VERIFY_WITH_TIMEOUT(item->state().isFinished(), kSlow);
        QCOMPARE(item->stateName(), u"failed"_s);
        QCOMPARE(item->failureMessage(), u"The section you asked for starts after the end of the video, which lasts 1:02."_s);
        QVERIFY(!QFileInfo::exists(trace(u"run-files-past.args"_s)));

        DownloadOptions inside;
        inside.section = DownloadOptions::TimeRange{30, 45};
        m_downloader->queue()->add(link(u"status-0"_s), std::nullopt, false, inside);
        QTRY_VERIFY_WITH_TIMEOUT(itemFor(u"status-0"_s)->state().isFinished(), kSlow);
        QCOMPARE(itemFor(u"status-0"_s)->stateName(), u"done"_s);
    }

    // An address from a page carries one link; one into the local network waits for the
    // user. Links the user gives in the window are not asked about.
    void schemeAddressesAreGuarded()
    {
        makeDownloader();
        QSignalSpy changed(m_downloader->intake(), &LinkIntake::schemeChanged);

        QString flood = u"vireloom://download?url="_s;
        for (int n = 0; n < 3; ++n)
            flood += QString::fromLatin1(QUrl::toPercentEncoding(link(u"probe-hold-f%1"_s.arg(n)) + u" "_s));
        m_downloader->intake()->handleSchemeURL(flood);
        QCOMPARE(m_downloader->queue()->items()->count(), 0);
        QCOMPARE(m_downloader->intake()->schemeRefusedLinks(), 3);
        m_downloader->intake()->dismissSchemeRefusal();
        QCOMPARE(m_downloader->intake()->schemeRefusedLinks(), 0);

        const QString local = u"http://127.0.0.1:9/probe-hold-local"_s;
        const QString lan = u"http://192.168.1.20/probe-hold-lan"_s;
        m_downloader->intake()->handleSchemeURL(u"vireloom://download?url="_s + QString::fromLatin1(QUrl::toPercentEncoding(local))
                                                + u"&quality=mp3"_s);
        m_downloader->intake()->handleSchemeURL(u"vireloom:"_s + lan);
        QCOMPARE(m_downloader->queue()->items()->count(), 0);
        QCOMPARE(m_downloader->intake()->schemeLinkToConfirm(), local);
        QCOMPARE(m_downloader->intake()->schemeHostToConfirm(), u"127.0.0.1"_s);
        m_downloader->intake()->confirmSchemeLink();
        QCOMPARE(m_downloader->queue()->items()->count(), 1);
        QCOMPARE(m_downloader->queue()->items()->at(0)->url(), local);
        QCOMPARE(m_downloader->queue()->items()->at(0)->quality(), Quality::mp3);
        QCOMPARE(m_downloader->intake()->schemeLinkToConfirm(), lan);
        m_downloader->intake()->ignoreSchemeLink();
        QCOMPARE(m_downloader->intake()->schemeLinkToConfirm(), QString());
        QCOMPARE(m_downloader->queue()->items()->count(), 1);

        m_downloader->queue()->add(lan);
        QCOMPARE(m_downloader->queue()->items()->count(), 2);
        m_settings->setValue(SettingsKey::schemeLocalAddresses, u"allow"_s);
        m_downloader->intake()->handleSchemeURL(u"vireloom:"_s + lan + u"?again"_s);
        QCOMPARE(m_downloader->queue()->items()->count(), 3);
        // A value that cannot be read asks.
        m_settings->setValue(SettingsKey::schemeLocalAddresses, u"yes"_s);
        m_downloader->intake()->handleSchemeURL(u"vireloom:"_s + local);
        QCOMPARE(m_downloader->queue()->items()->count(), 3);
        QCOMPARE(m_downloader->intake()->schemeLinkToConfirm(), local);
        QVERIFY(changed.count() >= 5);
    }

    void quittingEndsTheRuns()
    {
        makeDownloader();
        m_downloader->queue()->add(link(u"stubborn-q"_s));
        QTRY_VERIFY_WITH_TIMEOUT(pidOf(u"child-stubborn-q.pid"_s) > 0, kSlow);
        const qint64 engine = pidOf(u"run-stubborn-q.pid"_s);
        const qint64 child = pidOf(u"child-stubborn-q.pid"_s);
        QVERIFY(processAlive(engine) && processAlive(child));
        m_tester.reset();
        m_downloader.reset();
        QTRY_VERIFY(!processAlive(engine));
        QTRY_VERIFY(!processAlive(child));
    }

private:
    void makeDownloader(int maxConcurrent = 2)
    {
        m_settings->setValue(SettingsKey::maxConcurrent, maxConcurrent);
        const QString engine = QDir(Tools::binDir()).filePath(u"yt-dlp"_s);
        QVERIFY(QFile::copy(QStringLiteral(VIRELOOM_FAKE_ENGINE), engine));
        QVERIFY(QFile::setPermissions(engine, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        remake();
        m_downloader->setDesktop(&m_desktop);
        QVERIFY(m_downloader->engine()->ready());
        QTRY_COMPARE(m_downloader->engine()->ytdlpVersion(), u"2099.01.01"_s);
    }

    // A new start in the same support folder, as after a crash: the old one is simply gone.
    void remake()
    {
        m_tester.reset();
        m_downloader.reset();
        m_downloader = std::make_unique<Downloader>(m_settings.get());
        // These tests follow each link through its probe; startingAlone() covers the
        // link that starts without one.
        m_downloader->queue()->setStartsAtOnce(m_startsAtOnce);
        m_tester = std::make_unique<QAbstractItemModelTester>(m_downloader->queue()->items(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    QString link(const QString &scenario) const { return u"http://fake.invalid/"_s + scenario; }
    DownloadItem *itemFor(const QString &scenario) const
    {
        for (DownloadItem *item : m_downloader->queue()->items()->items()) {
            if (item->url() == link(scenario))
                return item;
        }
        return nullptr;
    }

    // Adds one link and waits until it has left the probe, so that the order in which
    // items become queued is the order in which they were added.
    DownloadItem *addAndWait(const QString &scenario, const QString &state)
    {
        m_downloader->queue()->add(link(scenario));
        DownloadItem *item = m_downloader->queue()->items()->at(0);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(item->stateName(), state, kSlow); }();
        return item;
    }

    void release(const QString &name) { QVERIFY(writeFile(trace(u"release-"_s + name))); }

    void releaseAllAndDrain(int holds)
    {
        for (int n = 1; n <= holds; ++n)
            release(u"hold-%1"_s.arg(n));
        QTRY_COMPARE_WITH_TIMEOUT(m_downloader->queue()->activeCount(), 0, kSlow);
    }

    // Oldest first, the order in which the scheduler considers them.
    QStringList states() const
    {
        QStringList result;
        for (const DownloadItem *item : m_downloader->queue()->items()->items())
            result.prepend(item->url().section(u'/', -1) + u'=' + item->stateName());
        return result;
    }

    QString trace(const QString &file) const { return QDir(m_trace).filePath(file); }
    qint64 pidOf(const QString &file) const { return readFile(trace(file)).trimmed().toLongLong(); }

    int probing() const { return int(QDir(m_trace).entryList({u"probing-*"_s}).size()); }

    bool m_startsAtOnce = false;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_trace;
    QString m_folder;
    std::unique_ptr<Settings> m_settings;
    RecordingDesktop m_desktop;
    std::unique_ptr<Downloader> m_downloader;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

QTEST_GUILESS_MAIN(TestDownloader)
#include "tst_downloader.moc"
