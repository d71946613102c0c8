#include "base/paths.h"
#include "engine/commandline.h"
#include "settings/settings.h"

#include <QTemporaryDir>

Q_DECLARE_METATYPE(DownloadOptions)
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString kFFmpeg = u"/engine/bin/ffmpeg"_s;
const QString kLink = u"https://example.com/watch?v=1"_s;
constexpr qsizetype kHeadSize = 22;
// A page's one embedded video loses the " (1)" the engine numbers it with.
const QString kEmbedTitle = u"%(extractor_key)s|%(playlist_index|)s|%(title)s:^HTML5MediaEmbed\\|\\|(?P<title>.+) \\(1\\)$"_s;

QVariantMap merged(QVariantMap a, const QVariantMap &b)
{
    a.insert(b);
    return a;
}

QStringList tail(const QStringList &args)
{
    return args.mid(kHeadSize);
}
} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<Settings>(m_dir->filePath(u"settings.ini"_s));
        m_settings->setValue(SettingsKey::folder, u"/media/videos"_s);
    }

    // The settings write their file when they go: before their folder does.
    void cleanup()
    {
        m_settings.reset();
        m_dir.reset();
    }

    // Without a stored folder the default download folder is used. The rest of the head, the
    // file-name templates, is checked against the real engine by tst_endtoend.
    void defaultFolderWithoutAStoredOne()
    {
        m_settings->remove(SettingsKey::folder);
        const QStringList args = buildArgs({kLink, Quality::best, false}, *m_settings, kFFmpeg);
        QCOMPARE(args.value(args.indexOf(u"-P"_s) + 1), Tools::defaultFolder());
    }

    // What follows the head for each quality, with and without ffmpeg, and what the settings
    // add. By default H.264 is preferred, metadata and thumbnail are embedded, no subtitles,
    // no cookies; without ffmpeg no setting can add merging, sorting, subtitles or embedding.
    void argumentsAfterTheHead_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<bool>("playlist");
        QTest::addColumn<bool>("ffmpeg");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QStringList>("expected");

        // Without an audio language set: the site's original track, then the interface's
        // language (the tests run in English), then the best.
        const auto tracks = [](const QString &video) { return u"%1+ba[format_note*=original]/%1+ba[language^=en]/%1+ba"_s.arg(video); };
        const QStringList h264{u"-S"_s, u"vcodec:h264,res,acodec:m4a"_s};
        const QStringList embed{u"--embed-metadata"_s, u"--embed-thumbnail"_s};
        const QStringList end{u"--parse-metadata"_s, kEmbedTitle, u"--no-playlist"_s, u"--"_s, kLink};
        const QStringList location{u"--ffmpeg-location"_s, kFFmpeg};
        const QStringList mp4{u"--merge-output-format"_s, u"mp4"_s};
        const QStringList p720{u"-f"_s, tracks(u"bv*[height<=720]"_s) + u"/b[height<=720]/bv*+ba/b"_s, u"--merge-output-format"_s, u"mp4"_s};
        const QStringList keep{u"-k"_s, u"--no-post-overwrites"_s};
        const QStringList mp3 = QStringList{u"-f"_s,  u"ba[format_note*=original]/ba[language^=en]/ba/b"_s,
                                            u"-x"_s,  u"--audio-format"_s,
                                            u"mp3"_s, u"--audio-quality"_s,
                                            u"0"_s}
                                + keep;
        const QStringList subsEn{u"--write-subs"_s, u"--sub-langs"_s, u"en"_s, u"--embed-subs"_s};
        const QVariantMap none;
        const QVariantMap subs{{SettingsKey::subs, true}};
        const QVariantMap noEmbedding{{SettingsKey::embedMeta, false}, {SettingsKey::embedThumb, false}};

        QTest::newRow("best") << u"best"_s << false << true << none
                              << location + QStringList{u"-f"_s, tracks(u"bv*"_s) + u"/b"_s} + mp4 + h264 + embed + end;
        for (const int height : {2160, 1440, 1080, 720, 480}) {
            const QString n = QString::number(height);
            QTest::addRow("p%d", height) << u"p"_s + n << false << true << none
                                         << location
                                                + QStringList{u"-f"_s,
                                                              tracks(u"bv*[height<=%1]"_s.arg(n)) + u"/b[height<=%1]/bv*+ba/b"_s.arg(n)}
                                                + mp4 + h264 + embed + end;
            QTest::addRow("p%d without ffmpeg", height)
                << u"p"_s + n << false << false << subs << QStringList{u"-f"_s, u"b[height<=%1]/b"_s.arg(n)} + end;
        }
        QTest::newRow("mp3") << u"mp3"_s << false << true << none << location + mp3 + embed + end;
        QTest::newRow("m4a") << u"m4a"_s << false << true << none
                             << location
                                    + QStringList{u"-f"_s,
                                                  u"ba[ext=m4a][format_note*=original]/ba[format_note*=original]/"
                                                  u"ba[ext=m4a][language^=en]/ba[language^=en]/ba[ext=m4a]/ba/b"_s,
                                                  u"-x"_s, u"--audio-format"_s, u"m4a"_s}
                                    + keep + embed + end;
        QTest::newRow("best without ffmpeg") << u"best"_s << false << false << subs << QStringList{u"-f"_s, u"b"_s} + end;
        QTest::newRow("mp3 without ffmpeg") << u"mp3"_s << false << false << subs << QStringList{u"-f"_s, u"ba[ext=m4a]/ba/b"_s} + end;
        QTest::newRow("m4a without ffmpeg") << u"m4a"_s << false << false << subs << QStringList{u"-f"_s, u"ba[ext=m4a]/ba/b"_s} + end;

        QTest::newRow("subtitles after the sort order")
            << u"p720"_s << false << true
            << QVariantMap{{SettingsKey::subs, true}, {SettingsKey::subLangs, u"en"_s}, {SettingsKey::embedThumb, false}}
            << location + p720 + h264 + subsEn + QStringList{u"--embed-metadata"_s} + end;
        QTest::newRow("subtitles right after the format without H.264")
            << u"p720"_s << false << true
            << merged({{SettingsKey::subs, true}, {SettingsKey::subLangs, u"en"_s}, {SettingsKey::preferH264, false}}, noEmbedding)
            << location + p720 + subsEn + end;
        QTest::newRow("default subtitle languages")
            << u"p720"_s << false << true << merged(subs, noEmbedding)
            << location + p720 + h264 + QStringList{u"--write-subs"_s, u"--sub-langs"_s, u"pt.*,en.*"_s, u"--embed-subs"_s} + end;
        QTest::newRow("audio ignores sort order and subtitles")
            << u"mp3"_s << false << true << merged(subs, {{SettingsKey::embedThumb, false}})
            << location + mp3 + QStringList{u"--embed-metadata"_s} + end;
        QTest::newRow("thumbnail only") << u"mp3"_s << false << true << QVariantMap{{SettingsKey::embedMeta, false}}
                                        << location + mp3 + QStringList{u"--embed-thumbnail"_s} + end;
        QTest::newRow("browser cookies before the playlist arguments")
            << u"p720"_s << false << true << merged({{SettingsKey::cookies, u"firefox"_s}}, noEmbedding)
            << location + p720 + h264 + QStringList{u"--cookies-from-browser"_s, u"firefox"_s} + end;
        QTest::newRow("browser name passed as written")
            << u"p720"_s << false << true << merged({{SettingsKey::cookies, u"None"_s}}, noEmbedding)
            << location + p720 + h264 + QStringList{u"--cookies-from-browser"_s, u"None"_s} + end;
        QTest::newRow("playlist") << u"p720"_s << true << true << merged({{SettingsKey::cookies, u"chrome"_s}}, noEmbedding)
                                  << location + p720 + h264
                                         + QStringList{u"--cookies-from-browser"_s,
                                                       u"chrome"_s,
                                                       u"--replace-in-metadata"_s,
                                                       u"playlist_title,playlist"_s,
                                                       u"^[\\s.\\x00-\\x1f\\x7f]*$"_s,
                                                       u"_"_s,
                                                       u"--yes-playlist"_s,
                                                       u"--ignore-errors"_s,
                                                       u"--"_s,
                                                       kLink};
    }

    void argumentsAfterTheHead()
    {
        QFETCH(QString, quality);
        QFETCH(bool, playlist);
        QFETCH(bool, ffmpeg);
        QFETCH(QVariantMap, settings);
        QFETCH(QStringList, expected);

        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            m_settings->setValue(it.key(), it.value());
        const QStringList args =
            buildArgs({kLink, *Quality::fromId(quality), playlist}, *m_settings, ffmpeg ? std::optional(kFFmpeg) : std::nullopt);
        QCOMPARE(tail(args), expected);
    }

    void audioTrackChoice_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("selector");

        QTest::newRow("setting's language") << u"de"_s << QString() << u"p720"_s
                                            << u"bv*[height<=720]+ba[language^=de]/bv*[height<=720]+ba/b[height<=720]/bv*+ba/b"_s;
        QTest::newRow("region, then its language alone")
            << u"pt-BR"_s << QString() << u"best"_s << u"bv*+ba[language^=pt-BR]/bv*+ba[language^=pt]/bv*+ba/b"_s;
        QTest::newRow("download's own track over the setting") << u"de"_s << u"fr"_s << u"mp3"_s << u"ba[language^=fr]/ba/b"_s;
        QTest::newRow("m4a: the language before the container")
            << u"de"_s << QString() << u"m4a"_s << u"ba[ext=m4a][language^=de]/ba[language^=de]/ba[ext=m4a]/ba/b"_s;
        // A hand-edited value could otherwise end the filter and add formats of its own.
        QTest::newRow("stored text that is no code reads as none")
            << u"en]/worst"_s << QString() << u"mp3"_s << u"ba[format_note*=original]/ba[language^=en]/ba/b"_s;
        QTest::newRow("blanks around the setting") << u" de "_s << QString() << u"mp3"_s << u"ba[language^=de]/ba/b"_s;
    }

    void audioTrackChoice()
    {
        QFETCH(QString, setting);
        QFETCH(QString, option);
        QFETCH(QString, quality);
        QFETCH(QString, selector);
        m_settings->setValue(SettingsKey::audioLanguage, setting);
        DownloadOptions options;
        if (!option.isEmpty())
            options.audioLanguage = option;
        const QStringList args = buildArgs({kLink, *Quality::fromId(quality), false, options}, *m_settings, kFFmpeg);
        QCOMPARE(args.value(args.indexOf(u"-f"_s) + 1), selector);
        // The probe reads the sizes of the very formats the download will fetch.
        const QStringList probed = formatSelection(*Quality::fromId(quality), *m_settings, true, options);
        QCOMPARE(probed.value(1), selector);
        // Without ffmpeg nothing comes apart, and the file keeps the track it was made with.
        const QStringList single = buildArgs({kLink, *Quality::fromId(quality), false, options}, *m_settings, std::nullopt);
        QVERIFY(!single.value(single.indexOf(u"-f"_s) + 1).contains(u"language"_s));
    }

    // A format picked from the list stands for the preset's choice; merging stays, and
    // converting too, for an audio preset.
    void pickedFormat_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("formats");

        QTest::newRow("video and audio merged")
            << u"p720"_s << u"137+140"_s << QStringList{u"-f"_s, u"137+140"_s, u"--merge-output-format"_s, u"mp4"_s};
        QTest::newRow("one whole format") << u"best"_s << u"hls-720p"_s
                                          << QStringList{u"-f"_s, u"hls-720p"_s, u"--merge-output-format"_s, u"mp4"_s};
        QTest::newRow("audio still converted") << u"mp3"_s << u"251"_s
                                               << QStringList{u"-f"_s, u"251"_s, u"-x"_s, u"--audio-format"_s, u"mp3"_s};
        QTest::newRow("merged under an audio preset")
            << u"m4a"_s << u"137+140"_s << QStringList{u"-f"_s, u"137+140"_s, u"-x"_s, u"--audio-format"_s, u"m4a"_s};
        // Stored text that is no format id keeps the preset's selector.
        QTest::newRow("not an id") << u"mp3"_s << u"140/bestvideo"_s
                                   << QStringList{u"-f"_s, u"ba[format_note*=original]/ba[language^=en]/ba/b"_s, u"-x"_s,
                                                  u"--audio-format"_s, u"mp3"_s};
    }

    void pickedFormat()
    {
        QFETCH(QString, quality);
        QFETCH(QString, id);
        QFETCH(QStringList, formats);
        DownloadOptions options;
        options.formatId = id;
        const QStringList args = buildArgs({kLink, *Quality::fromId(quality), false, options}, *m_settings, kFFmpeg);
        QCOMPARE(args.mid(args.indexOf(u"-f"_s), formats.size()), formats);
        QCOMPARE(formatSelection(*Quality::fromId(quality), *m_settings, true, options).first(2), formats.first(2));
    }

    void linkIsAlwaysLastAfterDoubleDash()
    {
        const QString dashed = u"-https://example.com/--version"_s;
        for (const Quality quality : Quality::allCases()) {
            for (const bool playlist : {false, true}) {
                for (const auto &ffmpeg : {std::optional(kFFmpeg), std::optional<QString>()}) {
                    const QStringList args = buildArgs({dashed, quality, playlist}, *m_settings, ffmpeg);
                    QCOMPARE(args.last(), dashed);
                    QCOMPARE(args.at(args.size() - 2), u"--"_s);
                    QCOMPARE(args.count(u"--"_s), 1);
                }
            }
        }
    }

    // What comes between the cookie arguments and the playlist arguments, for a 720p video
    // with embedding off.
    void optionsReachTheEngine_data()
    {
        QTest::addColumn<bool>("playlist");
        QTest::addColumn<bool>("ffmpeg");
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<DownloadOptions>("options");
        QTest::addColumn<QStringList>("expected");

        DownloadOptions cut;
        cut.section = DownloadOptions::TimeRange{90, 125.5};
        cut.splitChapters = true;
        cut.sponsorBlock = DownloadOptions::SponsorBlock::remove;
        cut.sponsorCategories = {u"sponsor"_s, u"selfpromo"_s};
        DownloadOptions open;
        open.section = DownloadOptions::TimeRange{5, std::nullopt};
        open.sponsorBlock = DownloadOptions::SponsorBlock::mark;
        open.sponsorCategories = {u"poi_highlight"_s};
        DownloadOptions limited;
        limited.rateLimit = 50'000;
        limited.playlistItems = {1, 2, 3, 7};
        DownloadOptions again;
        again.ignoreArchive = true;
        const QVariantMap pacing{{SettingsKey::sleepRequests, u"1.5"_s}, {SettingsKey::sleepInterval, 4}};
        const QStringList playlistFolder{u"--replace-in-metadata"_s, u"playlist_title,playlist"_s, u"^[\\s.\\x00-\\x1f\\x7f]*$"_s, u"_"_s};

        QTest::newRow("cut, split and remove segments") << false << true << QVariantMap() << cut
                                                        << QStringList{u"--download-sections"_s, u"*90-125.5"_s, u"--split-chapters"_s,
                                                                       u"--sponsorblock-remove"_s, u"sponsor,selfpromo"_s};
        QTest::newRow("open-ended range, marked highlight")
            << false << true << QVariantMap() << open
            << QStringList{u"--download-sections"_s, u"*5-inf"_s, u"--sponsorblock-mark"_s, u"poi_highlight"_s};
        QTest::newRow("ffmpeg's work needs ffmpeg") << false << false << QVariantMap() << cut << QStringList();
        QTest::newRow("pauses and items only for playlists") << false << true << pacing << limited << QStringList{u"-r"_s, u"50000"_s};
        QTest::newRow("playlist with pauses and items") << true << true << pacing << limited
                                                        << QStringList{u"--sleep-requests"_s,
                                                                       u"1.5"_s,
                                                                       u"--sleep-interval"_s,
                                                                       u"4"_s,
                                                                       u"--playlist-items"_s,
                                                                       u"1:3,7"_s,
                                                                       u"-r"_s,
                                                                       u"50000"_s}
                                                               + playlistFolder;
        // The settings' limit holds unless the download sets its own; 0 lifts it.
        DownloadOptions unlimited;
        unlimited.rateLimit = 0;
        DownloadOptions slower;
        slower.rateLimit = 50'000;
        const QVariantMap twoMegabytes{{SettingsKey::rateLimit, 2 * 1024 * 1024}};
        QTest::newRow("settings' rate limit") << false << true << twoMegabytes << DownloadOptions() << QStringList{u"-r"_s, u"2097152"_s};
        QTest::newRow("download's own rate limit") << false << false << twoMegabytes << slower << QStringList{u"-r"_s, u"50000"_s};
        QTest::newRow("download lifts the rate limit") << false << true << twoMegabytes << unlimited << QStringList();
        QTest::newRow("unreadable rate limit is none")
            << false << true << QVariantMap{{SettingsKey::rateLimit, u"fast"_s}} << DownloadOptions() << QStringList();
        QTest::newRow("archive") << false << true << QVariantMap{{SettingsKey::useArchive, true}} << DownloadOptions()
                                 << QStringList{u"--download-archive"_s, u"/support/archive.txt"_s};
        QTest::newRow("downloaded again past the archive")
            << false << true << QVariantMap{{SettingsKey::useArchive, true}} << again << QStringList();
        QTest::newRow("proxy and cookies file")
            << false << true
            << QVariantMap{{SettingsKey::proxy, u" socks5://127.0.0.1:1080 "_s}, {SettingsKey::cookiesFile, u"/home/u/cookies.txt"_s}}
            << DownloadOptions()
            << QStringList{u"--cookies"_s, u"/private/run.cookies.txt"_s, u"--config-locations"_s, u"/private/run.conf"_s};
    }

    void optionsReachTheEngine()
    {
        QFETCH(bool, playlist);
        QFETCH(bool, ffmpeg);
        QFETCH(QVariantMap, settings);
        QFETCH(DownloadOptions, options);
        QFETCH(QStringList, expected);

        m_settings->setValue(SettingsKey::embedMeta, false);
        m_settings->setValue(SettingsKey::embedThumb, false);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            m_settings->setValue(it.key(), it.value());
        DownloadRequest request{kLink, Quality::p720, playlist, options, {}, {}};
        if (m_settings->boolean(SettingsKey::useArchive))
            request.archiveFile = u"/support/archive.txt"_s;
        if (!m_settings->string(SettingsKey::cookiesFile)->isEmpty())
            request.cookiesFile = u"/private/run.cookies.txt"_s;
        if (!privateConfig(*m_settings).isEmpty())
            request.configFile = u"/private/run.conf"_s;
        QStringList args = buildArgs(request, *m_settings, ffmpeg ? std::optional(kFFmpeg) : std::nullopt);
        // The embedded title's numbering, checked with the heads above.
        if (const qsizetype title = args.indexOf(kEmbedTitle); title > 0)
            args.remove(title - 1, 2);
        const qsizetype from = args.indexOf(ffmpeg ? u"vcodec:h264,res,acodec:m4a"_s : u"b[height<=720]/b"_s) + 1;
        const qsizetype to = args.indexOf(playlist ? u"--yes-playlist"_s : u"--no-playlist"_s);
        QCOMPARE(args.mid(from, to - from), expected);
    }

    void probeArguments()
    {
        QCOMPARE(probeArgs(kLink, false, *m_settings), (QStringList{u"--ignore-config"_s, u"-J"_s, u"--flat-playlist"_s, u"--no-warnings"_s,
                                                                    u"--parse-metadata"_s, kEmbedTitle, u"--no-playlist"_s, u"--"_s, kLink}));
        m_settings->setValue(SettingsKey::cookies, u"brave"_s);
        m_settings->setValue(SettingsKey::proxy, u"http://proxy:3128"_s);
        QCOMPARE(probeArgs(kLink, true, *m_settings, u"/c.txt"_s, u"/p.conf"_s),
                 (QStringList{u"--ignore-config"_s, u"-J"_s, u"--flat-playlist"_s, u"--no-warnings"_s, u"--cookies-from-browser"_s, u"brave"_s,
                              u"--cookies"_s, u"/c.txt"_s, u"--config-locations"_s, u"/p.conf"_s, u"--yes-playlist"_s, u"--"_s, kLink}));
    }

    // Every download fetches fragments in parallel, as many as the setting says within its
    // bounds; a value that cannot be read is the default.
    void parallelFragments_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("passed");
        QTest::newRow("default") << QVariant() << u"4"_s;
        QTest::newRow("one") << QVariant(1) << u"1"_s;
        QTest::newRow("below the floor") << QVariant(0) << u"1"_s;
        QTest::newRow("above the ceiling") << QVariant(99) << u"16"_s;
        QTest::newRow("hand-edited words") << QVariant(u"many"_s) << u"4"_s;
    }

    void parallelFragments()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, passed);
        if (stored.isValid())
            m_settings->setValue(SettingsKey::concurrentFragments, stored);
        for (const bool playlist : {false, true}) {
            const QStringList args = buildArgs({kLink, Quality::best, playlist}, *m_settings, std::nullopt);
            QCOMPARE(args.value(args.indexOf(u"--concurrent-fragments"_s) + 1), passed);
        }
    }

    // Given the probe's reading, the engine is pointed at it instead of the link, with
    // everything else the same but the title's numbering, which the probe removed already.
    void probedReadingStandsForTheLink()
    {
        DownloadRequest request{kLink, Quality::p720, false};
        QStringList fromLink = buildArgs(request, *m_settings, kFFmpeg);
        const qsizetype title = fromLink.indexOf(kEmbedTitle);
        QVERIFY(title > 0);
        fromLink.remove(title - 1, 2);
        request.infoJson = u"/cache/info/1.json"_s;
        const QStringList fromReading = buildArgs(request, *m_settings, kFFmpeg);
        QCOMPARE(fromLink.last(2), (QStringList{u"--"_s, kLink}));
        QCOMPARE(fromReading.last(2), (QStringList{u"--load-info-json"_s, u"/cache/info/1.json"_s}));
        QCOMPARE(fromReading.first(fromReading.size() - 2), fromLink.first(fromLink.size() - 2));
    }

    // Configuration files from the download folder, the working directory or the user's
    // own yt-dlp set-up would run whatever they say (an --exec): every command line refuses
    // them first. The proxy, with its password, never shows on a command line, where every
    // local user could read it.
    void configurationAndSecrets()
    {
        m_settings->setValue(SettingsKey::proxy, u"http://me:s3cret@proxy:3128"_s);
        const QList<QStringList> commandLines{
            buildArgs({kLink, Quality::best, false, {}, {}, {}, u"/private/run.conf"_s, u"T"_s}, *m_settings, kFFmpeg),
            probeArgs(kLink, false, *m_settings, {}, u"/private/run.conf"_s),
            planArgs(kLink, *m_settings, u"/private/run.conf"_s),
        };
        for (const QStringList &args : commandLines) {
            QCOMPARE(args.first(), u"--ignore-config"_s);
            QCOMPARE(args.value(args.indexOf(u"--config-locations"_s) + 1), u"/private/run.conf"_s);
            QVERIFY2(!args.join(u' ').contains(u"s3cret"_s), qPrintable(args.join(u' ')));
        }
    }

    void privateConfigQuotesTheProxy_data()
    {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<QByteArray>("config");
        QTest::newRow("none") << QString() << QByteArray();
        QTest::newRow("plain") << u" socks5://127.0.0.1:1080 "_s << QByteArray("--proxy 'socks5://127.0.0.1:1080'\n");
        QTest::newRow("quote and blanks in the password")
            << u"http://me:it's #1@proxy:8080"_s << QByteArray("--proxy 'http://me:it'\\''s #1@proxy:8080'\n");
    }

    void privateConfigQuotesTheProxy()
    {
        QFETCH(QString, proxy);
        QFETCH(QByteArray, config);
        m_settings->setValue(SettingsKey::proxy, proxy);
        QCOMPARE(privateConfig(*m_settings), config);
        // Behind the guard the run is given the guard, whatever the user's proxy is.
        QCOMPARE(privateConfig(*m_settings, u"http://127.0.0.1:4321"_s), QByteArray("--proxy 'http://127.0.0.1:4321'\n"));
    }

    // A guarded run picks, among the same formats, only those fetched over HTTP; the rest of
    // its command line is a typed link's.
    void guardedRunsFetchOnlyOverHttp_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("withFFmpeg");
        QTest::newRow("1080p") << int(Quality::p1080) << true;
        QTest::newRow("mp3") << int(Quality::mp3) << true;
        QTest::newRow("best, no ffmpeg") << int(Quality::best) << false;
    }
    void guardedRunsFetchOnlyOverHttp()
    {
        QFETCH(int, quality);
        QFETCH(bool, withFFmpeg);
        const std::optional<QString> ffmpeg = withFFmpeg ? std::optional(kFFmpeg) : std::nullopt;
        DownloadRequest request{kLink, Quality(Quality::Preset(quality)), false, {}, {}, {}, u"/private/run.conf"_s, u"t"_s};
        const QStringList typed = buildArgs(request, *m_settings, ffmpeg);
        request.guarded = true;
        QStringList guarded = buildArgs(request, *m_settings, ffmpeg);
        const qsizetype at = typed.indexOf(u"-f"_s) + 1;
        QCOMPARE(guarded.at(at),
                 u'(' + typed.at(at)
                     + QStringLiteral(")[protocol~='^(https?|m3u8(_native)?|http_dash_segments(_generator)?|f4m|ism|mhtml)$']"));
        guarded[at] = typed.at(at);
        QCOMPARE(guarded, typed);
    }

    // Which name a single download takes beside the files its link has in the folder.
    void namesBesideTheLinksFiles_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QStringList>("there");
        QTest::addColumn<bool>("section");
        QTest::addColumn<int>("copy");
        QTest::addColumn<bool>("height");
        QTest::addColumn<QString>("reuse");

        QTest::newRow("nothing there") << u"best"_s << QStringList() << false << 0 << false << QString();
        QTest::newRow("another quality") << u"best"_s << QStringList{u"p720|T.mp4"_s} << false << 0 << true << QString();
        QTest::newRow("the same quality") << u"p720"_s << QStringList{u"best|T (1080p).mp4"_s, u"p720|T.mp4"_s} << false << 0 << false
                                          << u"T"_s;
        QTest::newRow("newest of the same") << u"best"_s << QStringList{u"best|T (1080p).mp4"_s, u"best|T.mp4"_s} << false << 0 << false
                                            << u"T (1080p)"_s;
        QTest::newRow("audio beside video") << u"mp3"_s << QStringList{u"best|T.mp4"_s} << false << 0 << false << QString();
        QTest::newRow("video beside audio") << u"best"_s << QStringList{u"mp3|T.mp3"_s} << false << 0 << false << QString();
        QTest::newRow("unknown label counts as video") << u"best"_s << QStringList{u"|T.mp4"_s} << false << 0 << true << QString();
        QTest::newRow("a cut is not the whole") << u"best"_s << QStringList{u"best|T (0:01-0:02).mp4"_s} << false << 0 << false << QString();
        QTest::newRow("the same cut") << u"best"_s << QStringList{u"best|T.mp4"_s, u"best|T (0:01-0:02).mp4"_s} << true << 0 << false
                                      << u"T (0:01-0:02)"_s;
        QTest::newRow("a copy is not the file") << u"best"_s << QStringList{u"best|T (2).mp4"_s} << false << 0 << false << QString();
        QTest::newRow("a new copy reuses nothing") << u"best"_s << QStringList{u"best|T.mp4"_s} << false << 2 << false << QString();
        QTest::newRow("outside the folder") << u"best"_s << QStringList{u"best|/elsewhere/T.mp4"_s} << false << 0 << false << QString();
        QTest::newRow("in a subfolder") << u"best"_s << QStringList{u"best|sub/T.mp4"_s} << false << 0 << false << u"sub/T"_s;
    }

    void namesBesideTheLinksFiles()
    {
        QFETCH(QString, quality);
        QFETCH(QStringList, there);
        QFETCH(bool, section);
        QFETCH(int, copy);
        QFETCH(bool, height);
        QFETCH(QString, reuse);

        QList<FileOfLink> files;
        for (const QString &row : there) {
            const QString path = row.section(u'|', 1);
            files.append({path.startsWith(u'/') ? path : u"/media/videos/"_s + path, Quality::fromId(row.section(u'|', 0, 0))});
        }
        DownloadOptions options;
        if (section)
            options.section = DownloadOptions::TimeRange{1, 2};
        options.copy = copy;
        const NameMarks marks = nameMarks(*Quality::fromId(quality), options, files, u"/media/videos"_s);
        QCOMPARE(marks.height, height);
        QCOMPARE(marks.reuse, reuse);

        // The name the engine is given says so; "%" in a reused name is the engine's literal.
        DownloadRequest request{kLink, *Quality::fromId(quality), false, options};
        request.marks = marks;
        const QStringList args = buildArgs(request, *m_settings, kFFmpeg);
        const QString name = args.value(args.indexOf(u"-o"_s) + 1);
        QCOMPARE(name.contains(u"%(vireloom_height|)s"_s), height);
        QCOMPARE(name.contains(u" (0:01-0:02)"_s), section);
        if (!reuse.isEmpty())
            QCOMPARE(name, reuse + u".%(ext)s"_s);
        request.marks.reuse = u"100% T"_s;
        const QStringList literal = buildArgs(request, *m_settings, kFFmpeg);
        QCOMPARE(literal.value(literal.indexOf(u"-o"_s) + 1), u"100%% T.%(ext)s"_s);
    }

    void noQuietFollowsTheVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("has");
        QTest::newRow("Debian 12's") << u"2023.03.04"_s << false;
        QTest::newRow("a release of 2024") << u"2024.08.06"_s << true;
        QTest::newRow("a nightly") << u"2025.01.15.232723"_s << true;
        QTest::newRow("with a line break") << u"2024.12.23\n"_s << true;
        QTest::newRow("not asked yet") << QString() << false;
        QTest::newRow("not a version") << u"yt-dlp 2024.08.06"_s << false;
    }

    // The engine leaves quiet mode only when it knows how: an unknown option ends its run.
    void noQuietFollowsTheVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, has);
        QCOMPARE(engineHasNoQuiet(version), has);
        DownloadRequest request{kLink, Quality::best, false, {}, {}, {}, {}, u"t"_s};
        request.noQuiet = engineHasNoQuiet(version);
        QCOMPARE(buildArgs(request, *m_settings, kFFmpeg).contains(u"--no-quiet"_s), has);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Settings> m_settings;
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
