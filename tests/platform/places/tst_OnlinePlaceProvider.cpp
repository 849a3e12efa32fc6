#include "platform/places/search/CombinedPlaceProvider.h"
#include "platform/places/search/OnlinePlaceProvider.h"
#include "platform/places/search/PhotonAnswer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Quorbel;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QByteArray twoPlaces = R"({"features":[
    {"geometry":{"coordinates":[8.5391,47.3769]},"properties":{"name":"Zürich","type":"city","state":"Zürich",
        "country":"Schweiz","countrycode":"ch","osm_type":"R","osm_id":1682248}},
    {"geometry":{"coordinates":[8.54,47.37]},"properties":{"street":"Rennweg","housenumber":"7","city":"Zürich",
        "county":"Bezirk Zürich","country":"Schweiz","osm_type":"N","osm_id":5}}]})";

// Plays one answer to every request, and keeps the requests.
class Server : public QTcpServer {
public:
    Server()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            auto* const socket = nextPendingConnection();
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++disconnections; });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                requests << QString::fromUtf8(socket->readAll());
                if (answer.isEmpty())
                    return;
                socket->write(answer);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url(const QString& path = {}) const { return QUrl(u"http://127.0.0.1:%1%2"_s.arg(serverPort()).arg(path)); }
    void play(const QByteArray& status, const QByteArray& body, const QByteArray& header = {})
    {
        answer = "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n" + header + "\r\n" + body;
    }

    QByteArray answer{};  // empty: silence
    QStringList requests{};
    int disconnections = 0;
};

struct Answers {
    QList<PlaceResult<QList<PlaceSuggestion>>> all{};
    PlaceCallback<QList<PlaceSuggestion>> callback()
    {
        return [this](const auto& result) { all.append(result); };
    }
};

PlaceQuery typed(const QString& text)
{
    PlaceQuery query;
    query.text = text;
    return query;
}

OnlinePlaceOptions quick(const QUrl& url)
{
    return { url, 1ms, 2000ms };
}

// Answers within the call with what it was given.
class FixedProvider final : public PlaceProvider {
public:
    explicit FixedProvider(PlaceResult<QList<PlaceSuggestion>> result)
        : m_result(std::move(result))
    {
    }
    PlaceToken suggest(const PlaceQuery&, PlaceCallback<QList<PlaceSuggestion>> answer) override
    {
        answer(m_result);
        return nullptr;
    }
    PlaceToken resolve(const PlaceSuggestion&, PlaceCallback<Placemark>) override { return nullptr; }
    PlaceToken reverse(const GeoPoint&, const QLocale&, PlaceCallback<Placemark> answer) override
    {
        answer({ { u"fixed"_s, {}, {}, {}, {}, {} }, PlaceError::none, {} });
        return nullptr;
    }
    QString attribution() const override { return u"fixed"_s; }

private:
    PlaceResult<QList<PlaceSuggestion>> m_result;
};

}  // namespace

class tst_OnlinePlaceProvider : public QObject {
    Q_OBJECT

private slots:
    void endpoints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isAllowed");
        for (const auto& text : { u" https://places.example/api "_s, u"https://places.example:8443"_s,
                 u"http://localhost:2322"_s, u"http://127.0.0.1"_s, u"http://[::1]:2322/api"_s })
            QTest::newRow(qPrintable(text)) << text << true;
        for (const auto& text : { u""_s, u"http://places.example"_s, u"http://127.0.0.1.example"_s, u"places.example"_s,
                 u"https://me:secret@places.example"_s, u"file:///etc/passwd"_s, u"https://"_s,
                 u"http://192.168.1.4"_s })
            QTest::newRow(qPrintable(text)) << text << false;
    }
    void endpoints()
    {
        QFETCH(QString, text);
        QTEST(placeEndpoint(text).has_value(), "isAllowed");
    }

    void request_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        QTest::addRow("address alone") << u""_s << u"de_CH"_s << u"GET /api?q=a%2Bb%20%26%20c&limit=8&lang=de "_s;
        QTest::addRow("path") << u"/photon/"_s << u"C"_s << u"GET /photon/api?q=a%2Bb%20%26%20c&limit=8 "_s;
        QTest::addRow("whole path") << u"/api/"_s << u"it_IT"_s << u"GET /api?q=a%2Bb%20%26%20c&limit=8 "_s;
        QTest::addRow("own parameters") << u"/api?key=1"_s << u"fr"_s
                                        << u"GET /api?key=1&q=a%2Bb%20%26%20c&limit=8&lang=fr "_s;
    }
    void request()
    {
        Server server;
        server.play("200 OK", twoPlaces);
        QFETCH(QString, path);
        QFETCH(QString, locale);
        OnlinePlaceProvider provider(quick(server.url(path)));
        auto query = typed(u" a+b & c "_s);
        query.locale = QLocale(locale);
        Answers answers;
        const auto token = provider.suggest(query, answers.callback());
        QTRY_COMPARE(answers.all.size(), 1);
        QFETCH(QString, line);
        QCOMPARE(server.requests.size(), 1);
        QVERIFY2(server.requests[0].startsWith(line), qPrintable(server.requests[0]));
        const auto headers = server.requests[0].toLower();
        QVERIFY(headers.contains(u"user-agent: quorbel/1.2\r\n"));
        QVERIFY(!headers.contains(u"cookie:"));
    }

    void answer()
    {
        Server server;
        server.play("200 OK", twoPlaces);
        OnlinePlaceProvider provider(quick(server.url()));
        Answers answers;
        const auto token = provider.suggest(typed(u"zür"_s), answers.callback());
        QTRY_COMPARE(answers.all.size(), 1);
        QCOMPARE(answers.all[0].error, PlaceError::none);
        const auto& places = answers.all[0].value;
        QCOMPARE(places.size(), 2);
        QCOMPARE(places[0].title + u'|' + places[0].subtitle, u"Zürich|Schweiz"_s);
        QCOMPARE(places[0].placemark->locality + places[0].placemark->countryCode, u"ZürichCH"_s);
        QCOMPARE(places[0].placemark->point, (GeoPoint{ 47.3769, 8.5391 }));
        QCOMPARE(places[1].title + u'|' + places[1].subtitle, u"Rennweg 7|Zürich, Bezirk Zürich, Schweiz"_s);
        QVERIFY(places[0].id != places[1].id);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<PlaceError>("error");
        const QByteArray elsewhere("Location: http://127.0.0.2:1/api\r\n");
        QTest::addRow("server error") << QByteArray("500 Oops") << QByteArray("x") << QByteArray()
                                      << PlaceError::badAnswer;
        QTest::addRow("garbage") << QByteArray("200 OK") << QByteArray("<html>") << QByteArray()
                                 << PlaceError::badAnswer;
        QTest::addRow("other JSON") << QByteArray("200 OK") << QByteArray("[1]") << QByteArray()
                                    << PlaceError::badAnswer;
        QTest::addRow("nothing") << QByteArray("200 OK") << QByteArray() << QByteArray() << PlaceError::badAnswer;
        QTest::addRow("too much") << QByteArray("200 OK") << QByteArray(3'000'000, ' ') << QByteArray()
                                  << PlaceError::badAnswer;
        QTest::addRow("sent elsewhere") << QByteArray("302 Found") << QByteArray() << elsewhere
                                        << PlaceError::badAnswer;
    }
    void failures()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, header);
        Server server;
        server.play(status, body, header);
        OnlinePlaceProvider provider(quick(server.url()));
        Answers answers;
        const auto token = provider.suggest(typed(u"zür"_s), answers.callback());
        QTRY_COMPARE(answers.all.size(), 1);
        QTEST(answers.all[0].error, "error");
        QVERIFY(!answers.all[0].detail.isEmpty());
        QVERIFY(answers.all[0].value.isEmpty());
    }

    void unreachable()
    {
        QUrl url;
        {
            const Server server;
            url = server.url();
        }
        OnlinePlaceProvider provider(quick(url));
        Answers answers;
        const auto token = provider.suggest(typed(u"zür"_s), answers.callback());
        QTRY_COMPARE(answers.all.size(), 1);
        QCOMPARE(answers.all[0].error, PlaceError::offline);
    }

    void silenceEnds()
    {
        Server server;
        OnlinePlaceProvider provider({ server.url(), 1ms, 50ms });
        Answers answers;
        const auto token = provider.suggest(typed(u"zür"_s), answers.callback());
        QTRY_COMPARE(answers.all.size(), 1);
        QCOMPARE(answers.all[0].error, PlaceError::offline);
        QTRY_COMPARE(server.disconnections, 1);
    }

    void shortTextsStayHere()
    {
        Server server;
        OnlinePlaceProvider provider(quick(server.url()));
        Answers answers;
        const auto token = provider.suggest(typed(u" z-ü "_s), answers.callback());
        QTRY_COMPARE(answers.all.size(), 1);
        QCOMPARE(answers.all[0].error, PlaceError::none);
        QVERIFY(answers.all[0].value.isEmpty());
        QCOMPARE(server.requests, QStringList());
    }

    void onlyTheLastTextIsSent()
    {
        Server server;
        server.play("200 OK", twoPlaces);
        OnlinePlaceProvider provider({ server.url(), 30ms, 2000ms });
        Answers answers;
        PlaceToken token;
        for (const auto& text : { u"zür"_s, u"züri"_s, u"züric"_s })
            token = provider.suggest(typed(text), answers.callback());
        QTRY_COMPARE(answers.all.size(), 1);
        QCOMPARE(server.requests.size(), 1);
        QVERIFY(server.requests[0].contains(u"q=z%C3%BCric&"));
    }

    void cancelling()
    {
        Server server;
        auto provider = std::make_unique<OnlinePlaceProvider>(quick(server.url()));
        Answers answers;
        auto token = provider->suggest(typed(u"zür"_s), answers.callback());
        QTRY_COMPARE(server.requests.size(), 1);
        token.reset();
        QTRY_COMPARE(server.disconnections, 1);
        // A request may outlive the provider, and may end itself while it answers.
        server.play("200 OK", twoPlaces);
        for (const auto& text : { u"zür"_s, u"z"_s }) {
            provider = std::make_unique<OnlinePlaceProvider>(quick(server.url()));
            answers.all.clear();
            token = provider->suggest(typed(text), [&](const auto& result) {
                answers.all.append(result);
                token.reset();
            });
            provider.reset();
            QTRY_COMPARE(answers.all.size(), 1);
            QCOMPARE(answers.all[0].error, PlaceError::none);
            QVERIFY(!token);
        }
    }

    void leavesABusyServiceAlone()
    {
        Server server;
        server.play("429 Too Many Requests", "", "Retry-After: 1\r\n");
        OnlinePlaceProvider provider(quick(server.url()));
        Answers answers;
        auto token = provider.suggest(typed(u"zür"_s), answers.callback());
        QTRY_COMPARE(answers.all.size(), 1);
        server.play("200 OK", twoPlaces);
        token = provider.suggest(typed(u"züri"_s), answers.callback());
        QTRY_COMPARE(answers.all.size(), 2);
        QCOMPARE(answers.all[0].error, PlaceError::rateLimited);
        QCOMPARE(answers.all[1].error, PlaceError::rateLimited);
        QCOMPARE(server.requests.size(), 1);
        QTest::qWait(1100);
        token = provider.suggest(typed(u"züric"_s), answers.callback());
        QTRY_COMPARE(answers.all.size(), 3);
        QCOMPARE(answers.all[2].error, PlaceError::none);
    }

    void waits_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<int>("seconds");
        QTest::addRow("seconds") << QByteArray(" 120 ") << 1 << 120;
        QTest::addRow("date") << QByteArray("Fri, 21 Nov 2025 10:00:50 GMT") << 1 << 50;
        QTest::addRow("past date") << QByteArray("Fri, 21 Nov 2025 09:00:00 GMT") << 1 << 1;
        QTest::addRow("none") << QByteArray() << 1 << 30;
        QTest::addRow("none again") << QByteArray("soon") << 3 << 120;
        QTest::addRow("too long") << QByteArray("99999999999") << 1 << 3600;
        QTest::addRow("many times") << QByteArray() << 1000 << 3600;
    }
    void waits()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, refusals);
        QTEST(secondsToWait(header, refusals, QDateTime({ 2025, 11, 21 }, { 10, 0 }, Qt::UTC)), "seconds");
    }

    void hostileAnswers_data()
    {
        QTest::addColumn<QByteArray>("feature");
        QTest::addRow("no geometry") << QByteArray(R"({"properties":{"name":"x"}})");
        QTest::addRow("out of range") << QByteArray(R"({"geometry":{"coordinates":[8,95]},"properties":{"name":"x"}})");
        QTest::addRow("texts") << QByteArray(R"({"geometry":{"coordinates":["8","47"]},"properties":{"name":"x"}})");
        QTest::addRow("no name") << QByteArray(R"({"geometry":{"coordinates":[8,47]},"properties":{"name":" "}})");
        QTest::addRow("no object") << QByteArray("7");
    }
    void hostileAnswers()
    {
        QFETCH(QByteArray, feature);
        const QByteArray good = R"({"geometry":{"coordinates":[8,47]},"properties":{"name":"a\n\u0000 b"}})";
        const auto places = readPhotonAnswer("{\"features\":[" + feature + "," + good + "]}");
        QCOMPARE(places.value().size(), 1);
        QVERIFY(!places->first().title.contains(u'\n'));
    }

    void combining_data()
    {
        QTest::addColumn<PlaceError>("offlineError");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<PlaceError>("error");
        const QByteArray ok("200 OK");
        QTest::addRow("the known one is not repeated")
            << PlaceError::none << ok << QStringList{ u"Zürich"_s, u"Rennweg 7"_s } << PlaceError::none;
        QTest::addRow("without files") << PlaceError::noData << ok << QStringList{ u"Zürich"_s, u"Rennweg 7"_s }
                                       << PlaceError::none;
        QTest::addRow("service fails") << PlaceError::none << QByteArray("500 Oops") << QStringList{ u"Zürich"_s }
                                       << PlaceError::badAnswer;
    }
    void combining()
    {
        QFETCH(PlaceError, offlineError);
        QFETCH(QByteArray, status);
        Server server;
        server.play(status, twoPlaces);
        PlaceResult<QList<PlaceSuggestion>> known{ {}, offlineError, {} };
        if (offlineError == PlaceError::none)
            known.value = { { u"Zürich"_s, {}, u"own"_s, Placemark{ u"Zürich"_s, {}, {}, {}, {}, { 47.36, 8.55 } } } };
        CombinedPlaceProvider provider(
            std::make_unique<FixedProvider>(known), std::make_unique<OnlinePlaceProvider>(quick(server.url())));
        Answers answers;
        const auto token = provider.suggest(typed(u"zür"_s), answers.callback());
        QCOMPARE(answers.all.size(), 1);
        QCOMPARE(answers.all[0].value, known.value);
        QTRY_COMPARE(answers.all.size(), 2);
        QStringList titles;
        for (const auto& place : answers.all[1].value)
            titles << place.title;
        QTEST(titles, "titles");
        QTEST(answers.all[1].error, "error");
        if (offlineError == PlaceError::none)
            QCOMPARE(answers.all[1].value[0].id, u"own"_s);
    }

    void positionsStayHere()
    {
        Server server;
        CombinedPlaceProvider provider(std::make_unique<FixedProvider>(PlaceResult<QList<PlaceSuggestion>>()),
            std::make_unique<OnlinePlaceProvider>(quick(server.url())));
        QString name;
        const auto token =
            provider.reverse({ 47, 8 }, QLocale(), [&](const auto& result) { name = result.value.name; });
        QCOMPARE(name, u"fixed"_s);
        QTest::qWait(50);
        QCOMPARE(server.requests, QStringList());
    }
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"Quorbel"_s);
    QCoreApplication::setApplicationVersion(u"1.2"_s);
    tst_OnlinePlaceProvider test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_OnlinePlaceProvider.moc"
