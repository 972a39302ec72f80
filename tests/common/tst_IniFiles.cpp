#include <QDir>
#include <QTest>

#include "common/Errors.h"
#include "common/FileFaults.h"
#include "common/IniFile.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestMain.h"

class IniFiles : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  // A file as another program might leave it: LF line ends, other letter case, blanks around
  // names and values, comments, blank lines and sections we do not know.
  static QByteArray foreign() {
    return "; settings\n"
           "[Altro]\n"
           "x=1\n"
           "\n"
           "[ accesso ]\n"
           "  VALORE =  ABC  \n"
           "Nome=Caff\xE8\n"
           "\n"
           "[Fine]\n"
           "y = 2\n";
  }

 private slots:
  void init() { env = std::make_unique<TestEnv>(); }
  void cleanup() { env.reset(); }

  void reads_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("case-blind names, trimmed value") << "Accesso" << "Valore" << "ABC";
    QTest::newRow("windows-1252 value") << "ACCESSO" << "nome" << QString::fromUtf16(u"Caffè");
    QTest::newRow("key of another section") << "Accesso" << "x" << "";
    QTest::newRow("missing section") << "Nessuna" << "Valore" << "";
    QTest::newRow("blanks around key") << "fine" << "Y" << "2";
  }
  void reads() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    env->writeFile("a.ini", foreign());
    QCOMPARE(IniFile(env->path("a.ini")).readString(section, key), value);
  }

  void missingFileReadsEmptyOrDefault() {
    IniFile ini(env->path("none.ini"));
    QCOMPARE(ini.readString("A", "B"), QString());
    QCOMPARE(ini.readString("A", "B", "d"), QString("d"));
    QVERIFY(!env->exists("none.ini"));
  }

  void writeKeepsEverythingElse() {
    env->writeFile("a.ini", foreign());
    IniFile ini(env->path("a.ini"));
    ini.writeString("Accesso", "Valore", "NEW");
    ini.writeString("accesso", "Colore", QString::fromUtf16(u"blù"));
    ini.writeString("Nuova", "k", "v");
    QCOMPARE(env->readFile("a.ini"), QByteArray("; settings\r\n"
                                                 "[Altro]\r\n"
                                                 "x=1\r\n"
                                                 "\r\n"
                                                 "[ accesso ]\r\n"
                                                 "VALORE=NEW\r\n"
                                                 "Nome=Caff\xE8\r\n"
                                                 "Colore=bl\xF9\r\n"
                                                 "\r\n"
                                                 "[Fine]\r\n"
                                                 "y = 2\r\n"
                                                 "[Nuova]\r\n"
                                                 "k=v\r\n"));
    QCOMPARE(ini.readString("ACCESSO", "colore"), QString::fromUtf16(u"blù"));
  }

  void writeCreatesAMissingFile() {
    IniFile ini(env->path("new.ini"));
    ini.writeString("Accesso", "Valore", "AB");
    QCOMPARE(env->readFile("new.ini"), QByteArray("[Accesso]\r\nValore=AB\r\n"));
  }

  void failedWriteThrowsAndKeepsTheFile() {
    env->writeFile("a.ini", foreign());
    IniFile ini(env->path("a.ini"));
    for (FileOp op : {FileOp::Open, FileOp::Write, FileOp::Close, FileOp::Flush, FileOp::Rename}) {
      FileFaults::fail("a.ini", op, 1);
      QVERIFY_THROWS_EXCEPTION(AccessError, ini.writeString("Accesso", "Valore", "X"));
      QCOMPARE(env->readFile("a.ini"), foreign());
      QCOMPARE(QDir(env->dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList{"a.ini"});
    }
  }

  // Several keys in one rewrite: the keys found change in place, the others follow in the order
  // given; a failure leaves every key as it was.
  void severalKeysInOneWrite() {
    env->writeFile("a.ini", foreign());
    IniFile ini(env->path("a.ini"));
    FileFaults::fail("a.ini", FileOp::Rename, 1);
    QVERIFY_THROWS_EXCEPTION(AccessError, ini.writeStrings("Accesso", {{"Nome", "x"}, {"Valore", "y"}}));
    QCOMPARE(env->readFile("a.ini"), foreign());
    ini.writeStrings("accesso", {{"Zeta", "1"}, {"valore", "2"}, {"Alfa", ""}});
    QCOMPARE(env->readFile("a.ini"), QByteArray("; settings\r\n"
                                                 "[Altro]\r\n"
                                                 "x=1\r\n"
                                                 "\r\n"
                                                 "[ accesso ]\r\n"
                                                 "VALORE=2\r\n"
                                                 "Nome=Caff\xE8\r\n"
                                                 "Zeta=1\r\n"
                                                 "Alfa=\r\n"
                                                 "\r\n"
                                                 "[Fine]\r\n"
                                                 "y = 2\r\n"));
  }

  // A line break in a section, key or value would end its line and start another (a section or
  // a key of the file): whoever writes, each CR and LF is written as a blank.
  void lineBreaksAreWrittenAsBlanks_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("value of two lines") << "Impresa" << "Nome" << "Manutenzioni Srl\r\nVia Roma 1"
                                        << QByteArray("[Impresa]\r\nNome=Manutenzioni Srl  Via Roma 1\r\n");
    QTest::newRow("value that looks like lines") << "Impresa" << "Nome" << "x\r\n[Numeri]\r\nInizio=999"
                                                 << QByteArray("[Impresa]\r\nNome=x  [Numeri]  Inizio=999\r\n");
    QTest::newRow("bare CR and LF") << "Impresa" << "Nome" << "a\rb\nc" << QByteArray("[Impresa]\r\nNome=a b c\r\n");
    QTest::newRow("key") << "Impresa" << "No\nme" << "v" << QByteArray("[Impresa]\r\nNo me=v\r\n");
    QTest::newRow("section") << "Imp\r\nresa" << "Nome" << "v" << QByteArray("[Imp  resa]\r\nNome=v\r\n");
  }
  void lineBreaksAreWrittenAsBlanks() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, file);
    IniFile(env->path("a.ini")).writeString(section, key, value);
    QCOMPARE(env->readFile("a.ini"), file);
    QCOMPARE(IniFile(env->path("a.ini")).readString("Numeri", "Inizio"), QString());
  }

  // The file is read once, at the first key asked; every other key comes from that reading.
  void keysAreAnsweredFromOneReading() {
    env->writeFile("a.ini", foreign());
    FileFaults::startCounting();
    const IniFile ini(env->path("a.ini"));
    QCOMPARE(FileFaults::counted("a.ini", FileOp::Read), 0);
    QCOMPARE(ini.readString("Accesso", "Valore"), QString("ABC"));
    QCOMPARE(ini.readString("Fine", "y"), QString("2"));
    QCOMPARE(ini.readString("Altro", "x"), QString("1"));
    QCOMPARE(ini.readString("Nessuna", "z", "d"), QString("d"));
    QCOMPARE(FileFaults::counted("a.ini", FileOp::Read), 1);
  }

  // A write reads the file again first: what another writer put there after this object read
  // it stays, and this object then answers with the file as written.
  void aWriteKeepsWhatWasWrittenInBetween() {
    env->writeFile("a.ini", foreign());
    IniFile ini(env->path("a.ini"));
    QCOMPARE(ini.readString("Altro", "x"), QString("1"));
    IniFile(env->path("a.ini")).writeString("Numerazione", "Inizio", "40");
    ini.writeString("Altro", "x", "2");
    QCOMPARE(IniFile(env->path("a.ini")).readString("Numerazione", "Inizio"), QString("40"));
    QCOMPARE(ini.readString("Numerazione", "Inizio"), QString("40"));
    QCOMPARE(ini.readString("Altro", "x"), QString("2"));
  }

  // Only the first section of a name counts, and in it the first key of a name.
  void theFirstSectionAndKeyOfANameCount() {
    env->writeFile("a.ini", "[A]\r\nk=1\r\nK=2\r\n[B]\r\nk=3\r\n[a]\r\nk=4\r\nz=5\r\n");
    const IniFile ini(env->path("a.ini"));
    QCOMPARE(ini.readString("a", "K"), QString("1"));
    QCOMPARE(ini.readString("A", "z"), QString());
    QCOMPARE(ini.readString("b", "k"), QString("3"));
  }

  void unreadableFileThrows() {
    QDir(env->dir.path()).mkdir("dir.ini");  // a folder where the file should be
    QVERIFY_THROWS_EXCEPTION(AccessError, IniFile(env->path("dir.ini")).readString("A", "B"));
  }
};

VELONTRA_TEST(IniFiles)
#include "tst_IniFiles.moc"
