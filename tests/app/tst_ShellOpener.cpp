/*
 * Checks how TMisc::Open turns a command text into the one URL it hands to the test UI's opener.
 * It covers removing one pair of outer quotes, adding or lower-casing the scheme,
 * percent-encoding, and resolving paths against the data folder. Each case builds its own TestEnv.
 * Its ui records every opened URL and every message, and can be told to refuse the open.
 */
#include <QTest>

#include "common/DataFolder.h"
#include "common/TMisc.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

class ShellOpener : public QObject {
  Q_OBJECT

 private slots:
  void opensWhatItIsGiven_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("url");  // fully encoded
    QTest::newRow("web address as it is") << "www.example.com"
                                          << "http://www.example.com";
    QTest::newRow("web address with scheme") << "https://www.example.com/a"
                                             << "https://www.example.com/a";
    // The scheme and the host both come out in lower case.
    QTest::newRow("scheme in capitals") << "HTTP://EXAMPLE.COM"
                                        << "http://example.com";
    // The outer quotes are removed and each blank in the query is encoded as %20.
    QTest::newRow("quoted search with blanks") << "\"https://www.example.com/cerca?q=Riello Family 24\""
                                               << "https://www.example.com/cerca?q=Riello%20Family%2024";
    QTest::newRow("mail link with subject and body")
        << "\"mailto:assistenza@example.com?subject=Software Velontra Pro&body=Salve, come va?\""
        << "mailto:assistenza@example.com?subject=Software%20Velontra%20Pro&body=Salve,%20come%20va?";
    QTest::newRow("quoted path with blanks") << "\"/srv/dati velontra/Guida.pdf\""
                                             << "file:///srv/dati%20velontra/Guida.pdf";
    // The hash is encoded as %23, so it stays part of the file name instead of starting a
    // fragment.
    QTest::newRow("path with a hash") << "\"/srv/foto #3.jpg\""
                                      << "file:///srv/foto%20%233.jpg";
    // The unquoted question mark becomes %3F, so the whole text stays a path and no query is split
    // off.
    QTest::newRow("path that looks like a query") << "/srv/a?b=c.xls"
                                                  << "file:///srv/a%3Fb=c.xls";
    // Only the outer pair is removed, which leaves "/srv/x.pdf" with its quotes. That text does
    // not start with a slash, so it is joined to the data folder /srv and its quotes are encoded
    // as %22.
    QTest::newRow("only one pair of quotes goes") << "\"\"/srv/x.pdf\"\""
                                                  << "file:///srv/%22/srv/x.pdf%22";
    // Without a closing quote nothing is removed, so the text is treated as relative to /srv.
    QTest::newRow("a lone quote stays") << "\"/srv/x.pdf"
                                        << "file:///srv/%22/srv/x.pdf";
  }
  void opensWhatItIsGiven() {
    QFETCH(QString, command);
    QFETCH(QString, url);
    TestEnv env;
    // Relative texts in the rows above resolve under this folder.
    DataFolder::setPath("/srv");
    TMisc::Open(command);
    // Every command leads to exactly one open.
    QCOMPARE(env.ui.opened.size(), 1);
    QCOMPARE(QString::fromLatin1(env.ui.opened.first().toEncoded()), url);
  }

  // Whatever the text, it is opened, never run: a command line is just an odd file name.
  void neverRunsACommand() {
    TestEnv env;
    // The quoted shell line comes out as a single local file, named by the whole text between the
    // quotes.
    TMisc::Open("\"/bin/sh -c 'touch pwned'\"");
    QCOMPARE(env.ui.opened.size(), 1);
    QVERIFY(env.ui.opened.first().isLocalFile());
    QCOMPARE(env.ui.opened.first().toLocalFile(), QString("/bin/sh -c 'touch pwned'"));
  }

  void nothingToOpen_data() {
    QTest::addColumn<QString>("command");
    // An empty text, a text of quotes alone, or blanks inside quotes all open nothing.
    QTest::newRow("empty") << "";
    QTest::newRow("empty quotes") << "\"\"";
    QTest::newRow("blanks in quotes") << "\"   \"";
  }
  void nothingToOpen() {
    QFETCH(QString, command);
    TestEnv env;
    TMisc::Open(command);
    QVERIFY(env.ui.opened.isEmpty());
  }

  // Like the shell, a refusal is not reported.
  void aRefusalIsSilent() {
    TestEnv env;
    // The open is refused, yet the attempt is still recorded below and no message appears.
    env.ui.openSucceeds = false;
    TMisc::Open("\"" + env.path("Guida.pdf") + "\"");
    QCOMPARE(env.ui.opened.size(), 1);
    QVERIFY(env.ui.messages.isEmpty());
  }

  void aBareFileNameIsLookedForInTheDataFolder() {
    TestEnv env;
    // A name with no folder and no scheme is taken from the environment's data folder.
    TMisc::Open("Clienti.xls");
    QCOMPARE(env.ui.opened.first(), QUrl::fromLocalFile(env.path("Clienti.xls")));
  }
};

VELONTRA_TEST(ShellOpener)
#include "tst_ShellOpener.moc"
