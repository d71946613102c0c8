#include "model/downloadoptions.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;
using Mode = DownloadOptions::SponsorBlock;

// The checks that stand between what a user types and yt-dlp's command line.
class TestDownloadOptions : public QObject
{
    Q_OBJECT

private slots:
    void outputPattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("folderFields");

        QTest::newRow("plain name") << u"%(title)s.%(ext)s"_s << true << QStringList();
        QTest::newRow("folder per uploader") << u"%(uploader)s/%(title)s.%(ext)s"_s << true << QStringList{u"uploader"_s};
        QTest::newRow("the playlist layout") << u"%(playlist_title,playlist|Playlist)s/%(playlist_index)s - %(title).150B.%(ext)s"_s << true
                                             << QStringList{u"playlist_title"_s, u"playlist"_s};
        QTest::newRow("literal folder") << u"Music/%(artist,uploader)s - %(title)s.%(ext)s"_s << true << QStringList();
        QTest::newRow("slash inside a file-name field") << u"%(title&a/b)s.%(ext)s"_s << true << QStringList();
        QTest::newRow("escaped percent") << u"100%% %(title)s.%(ext)s"_s << true << QStringList();
        QTest::newRow("absolute") << u"/tmp/%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("home") << u"~/%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("environment") << u"${HOME}/%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("parent") << u"../%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("parent deeper down") << u"a/../../%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("current folder") << u"./%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("empty folder part") << u"a//%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("another template type") << u"chapter:%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("reads as an option") << u"-%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("line break") << u"%(title)s\n.%(ext)s"_s << false << QStringList();
        QTest::newRow("no extension") << u"%(title)s"_s << false << QStringList();
        QTest::newRow("lone percent") << u"100% %(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("unclosed field") << u"%(title.%(ext)s"_s << false << QStringList();
        QTest::newRow("traversal in a folder") << u"%(tags.0)s/%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("date format in a folder") << u"%(upload_date>%Y)s/%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("empty") << u"  "_s << false << QStringList();
        // Ways out of the folder that the engine reads past a first look.
        QTest::newRow("normalised title as a folder") << u"%(title)+U/escaped.%(ext)s"_s << false << QStringList();
        QTest::newRow("cut titles joined as a folder") << u"%(title).1s%(title).1s/x.%(ext)s"_s << false << QStringList();
        QTest::newRow("padded field as a folder") << u"%(title)5s/x.%(ext)s"_s << false << QStringList();
        QTest::newRow("template type in capitals") << u"THUMBNAIL:%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("several template types") << u"pl_video,chapter:%(title)s.%(ext)s"_s << false << QStringList();
        QTest::newRow("template types with blanks") << u" pl_video , chapter :x.%(ext)s"_s << false << QStringList();
        // A colon in a plain name is no template type.
        QTest::newRow("colon after words") << u"My list: %(title)s.%(ext)s"_s << true << QStringList();
        QTest::newRow("conversions in the file name") << u"%(title)+U %(title).1s.%(ext)s"_s << true << QStringList();
    }

    void outputPattern()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, accepted);
        QFETCH(QStringList, folderFields);

        const auto checked = OptionCheck::checkOutputPattern(pattern);
        QCOMPARE(!checked.problem.has_value(), accepted);
        QCOMPARE(checked.folderFields, folderFields);
        if (!accepted)
            QVERIFY(!checked.problem->isEmpty());
        // A field written wrongly is explained with the fields there are, in the user's words.
        if (QTest::currentDataTag() == QByteArray("lone percent") || QTest::currentDataTag() == QByteArray("unclosed field")) {
            QVERIFY2(checked.problem->startsWith(u"Write a field as its name between %( and )s, as in %(title)s."_s),
                     qPrintable(*checked.problem));
            QVERIFY(checked.problem->contains(u"uploader"_s));
        }
    }

    void timecode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("seconds"); // -1: not a time

        QTest::newRow("seconds") << u"90"_s << 90.0;
        QTest::newRow("minutes") << u" 1:30 "_s << 90.0;
        QTest::newRow("hours with a fraction") << u"01:02:03.5"_s << 3723.5;
        QTest::newRow("sixty seconds") << u"1:60"_s << -1.0;
        QTest::newRow("negative") << u"-5"_s << -1.0;
        QTest::newRow("exponent") << u"1e3"_s << -1.0;
        QTest::newRow("four parts") << u"1:2:3:4"_s << -1.0;
        QTest::newRow("fraction of minutes") << u"1.5:00"_s << -1.0;
        QTest::newRow("empty") << u""_s << -1.0;
    }

    void timecode()
    {
        QFETCH(QString, text);
        QFETCH(double, seconds);
        const auto parsed = OptionCheck::parseTimecode(text);
        QCOMPARE(parsed.value_or(-1), seconds);
        if (parsed)
            QCOMPARE(OptionCheck::parseTimecode(OptionCheck::formatTimecode(*parsed)), parsed);
    }

    void freeText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("one language") << u"subs"_s << u"en"_s << true;
        QTest::newRow("patterns") << u"subs"_s << u"pt.*,en.*"_s << true;
        QTest::newRow("exclusion after the rest") << u"subs"_s << u"all,-live_chat"_s << true;
        QTest::newRow("leading exclusion") << u"subs"_s << u"-live_chat"_s << false;
        QTest::newRow("a second option") << u"subs"_s << u"en --exec=x"_s << false;
        QTest::newRow("empty pattern") << u"subs"_s << u"en,,pt"_s << false;
        QTest::newRow("socks proxy") << u"proxy"_s << u"socks5://127.0.0.1:1080"_s << true;
        QTest::newRow("proxy with login") << u"proxy"_s << u"http://user:secret@proxy.lan:8080"_s << true;
        QTest::newRow("proxy that is an option") << u"proxy"_s << u"--exec=x"_s << false;
        QTest::newRow("proxy without host") << u"proxy"_s << u"http://"_s << false;
        QTest::newRow("ftp proxy") << u"proxy"_s << u"ftp://proxy.lan"_s << false;
        QTest::newRow("proxy with a path") << u"proxy"_s << u"http://proxy.lan/x?y"_s << false;
        QTest::newRow("cookies file") << u"cookies"_s << QStringLiteral(VIRELOOM_TEST_DATA "/probe-single.json") << true;
        QTest::newRow("relative cookies file") << u"cookies"_s << u"tests/data/probe-single.json"_s << false;
        QTest::newRow("missing cookies file") << u"cookies"_s << u"/nonexistent/cookies.txt"_s << false;
        QTest::newRow("cookies folder") << u"cookies"_s << QStringLiteral(VIRELOOM_TEST_DATA) << false;
    }

    void freeText()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        std::optional<QString> problem;
        if (kind == u"subs")
            problem = OptionCheck::subLangsProblem(text);
        else if (kind == u"proxy")
            problem = OptionCheck::proxyProblem(text);
        else
            problem = OptionCheck::cookiesFileProblem(text);
        QCOMPARE(!problem.has_value(), accepted);
    }

    // Stored options come back from a file anyone could have edited, and the command line
    // trusts them.
    void storedOptionsAreCheckedAgain()
    {
        DownloadOptions options;
        options.section = DownloadOptions::TimeRange{12.5, 40};
        options.sponsorBlock = Mode::remove;
        options.sponsorCategories = {u"sponsor"_s, u"intro"_s};
        options.subtitles = true;
        options.subLangs = u"en.*"_s;
        options.rateLimit = 250'000;
        options.outputPattern = u"%(uploader)s/%(title)s.%(ext)s"_s;
        options.playlistItems = {1, 4, 5};
        options.ignoreArchive = true;
        options.folder = u"/media/videos"_s;
        QCOMPARE(DownloadOptions::fromJson(options.toJson()), options);
        QCOMPARE(DownloadOptions::fromJson(QJsonObject()), DownloadOptions());

        const auto tampered = [&](const char *key, const QJsonValue &value) {
            QJsonObject json = options.toJson();
            json.insert(QLatin1StringView(key), value);
            return DownloadOptions::fromJson(json);
        };
        QCOMPARE(tampered("outputPattern", u"../%(title)s.%(ext)s"_s), std::nullopt);
        QCOMPARE(tampered("subLangs", u"-x"_s), std::nullopt);
        QCOMPARE(tampered("sponsorCategories", QJsonArray{u"poi_highlight"_s}), std::nullopt);
        QCOMPARE(tampered("playlistItems", QJsonArray{3, 1}), std::nullopt);
        QCOMPARE(tampered("rateLimit", -1), std::nullopt);
        QCOMPARE(tampered("section", QJsonObject{{u"start"_s, 50}, {u"end"_s, 10}}), std::nullopt);
        QCOMPARE(tampered("folder", u"relative/folder"_s), std::nullopt);
        QCOMPARE(tampered("splitChapters", u"yes"_s), std::nullopt);
        // Chapters of the whole video cannot split a part of it.
        QCOMPARE(tampered("splitChapters", true), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestDownloadOptions)
#include "tst_downloadoptions.moc"
