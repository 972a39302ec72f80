/*
 * Drives the appointment card's input fields with real key, mouse, clipboard and drag events and
 * checks what each field keeps. Each test builds a fresh TestEnv with the windows and the 2014
 * archive open. list() and focused() read the card's combo boxes and Qt's focus widget, and
 * leave() moves focus to txtNote so the field under test loses it. The date and time lists keep
 * only their own entries, while the plant list and the free fields take text cut to a length. The
 * last tests follow focus through the Enter ring and the Tab order and check what New leaves on
 * the card.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTest>

#include "tests/schedule/ScheduleFixtures.h"
#include "tests/support/TestMain.h"

// The appointment card's fields: the lists of day, month and time, the free fields, the Enter
// ring and the tab order.
class ScheduleFields : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;

  QComboBox* list(const QString& name) { return frmScadenzario->control<QComboBox>(name); }
  QWidget* focused() { return QApplication::focusWidget(); }
  // txtNote is a free field, so moving focus there makes the field under test apply whatever it
  // does when it is left.
  void leave() { frmScadenzario->control("txtNote")->setFocus(); }
  // A text dragged over a list's edit box and dropped there.
  void dropText(QComboBox* c, const QString& text) {
    // The mime data lives on the stack; it stays valid because sendEvent delivers each event
    // before returning.
    QMimeData dragged;
    dragged.setText(text);
    // Enter, move and drop all aim at the middle of the edit box with a copy action, as a real
    // drag over it would.
    const QPoint at = c->lineEdit()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c->lineEdit(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c->lineEdit(), &move);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c->lineEdit(), &drop);
  }

 private slots:
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
    OpenYear("2014");
  }
  void cleanup() { env.reset(); }

  void theListsHoldTheirEntries_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("day") << "txtGiorno" << 31 << "01" << "31";
    QTest::newRow("month") << "txtMese" << 12 << "Gennaio" << "Dicembre";
    QTest::newRow("hour") << "txtOreApp" << 24 << "00" << "23";
    QTest::newRow("minutes") << "txtMinutiApp" << 60 << "00" << "59";
    QTest::newRow("plant") << "txtImpianto" << 7 << "Gruppi termici o caldaie" << "Campi solari termici";
  }
  void theListsHoldTheirEntries() {
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QComboBox* c = list(name);
    QCOMPARE(c->count(), count);
    QCOMPARE(c->itemText(0), first);
    QCOMPARE(c->itemText(count - 1), last);
    // None of the lists starts with an entry picked.
    QCOMPARE(c->currentIndex(), -1);
  }

  // Typed keys, pasted and dropped text all stay out of the four lists of date and time; only
  // Backspace, Delete and the side arrows edit what the list gave.
  void theListsTakeNoText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::newRow("day") << "txtGiorno" << "05";
    QTest::newRow("month") << "txtMese" << "Marzo";
    QTest::newRow("hour") << "txtOreApp" << "09";
    QTest::newRow("minutes") << "txtMinutiApp" << "30";
  }
  void theListsTakeNoText() {
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QComboBox* c = list(name);
    c->setFocus();
    // Starts from an empty edit, so any text that gets in would show.
    c->setEditText(QString());
    QTest::keyClicks(c, "12a");
    QApplication::clipboard()->setText("15");
    // Both the standard paste shortcut and Shift+Insert are tried, since either pastes into a
    // plain line edit.
    QTest::keySequence(c, QKeySequence::Paste);
    QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(c->currentText(), QString());

    dropText(c, "15");
    QCOMPARE(c->currentText(), QString());
    // The plant list is the control case: the same drop that the date lists refuse must land here.
    dropText(list("txtImpianto"), "15");  // a free list takes what is dropped on it
    QCOMPARE(list("txtImpianto")->currentText(), QString("15"));
    const QPoint at = c->lineEdit()->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, c->mapToGlobal(at));
    QApplication::sendEvent(c, &menu);  // no menu, so no Paste in it
    QWidget* popup = QApplication::activePopupWidget();
    // The popup is closed before the comparison so that a failure does not leave it open for later
    // tests.
    if (popup) popup->close();
    QCOMPARE(popup, nullptr);

    c->setCurrentIndex(c->findText(entry));  // picked from the list
    QCOMPARE(c->currentText(), entry);
    QTest::keyClick(c, Qt::Key_End);
    QTest::keyClick(c, Qt::Key_Backspace);
    // Example: Marzo picked, then End and Backspace leave Marz; 05 leaves 0.
    QCOMPARE(c->currentText(), entry.chopped(1));
    QTest::keyClick(c, Qt::Key_Return);  // Enter leaves the field: what is left is no entry
    // Marz or 0 is no list entry, so leaving by Enter empties the field.
    QCOMPARE(c->currentText(), QString());
  }

  void leavingKeepsOnlyAnEntry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("an entry") << "txtMese" << "Aprile" << "Aprile";
    // The match is exact and case-sensitive: APRILE is dropped, a day needs two digits as 7 shows,
    // and 24 is past the last hour, 23.
    QTest::newRow("an entry in capitals") << "txtMese" << "APRILE" << "";
    QTest::newRow("a day") << "txtGiorno" << "31" << "31";
    QTest::newRow("a day of one digit") << "txtGiorno" << "7" << "";
    QTest::newRow("an hour beyond the list") << "txtOreApp" << "24" << "";
    QTest::newRow("free plant text") << "txtImpianto" << "Pannelli" << "Pannelli";
  }
  void leavingKeepsOnlyAnEntry() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QComboBox* c = list(name);
    c->setFocus();
    c->setEditText(text);
    leave();
    QCOMPARE(c->currentText(), kept);
  }

  void freeFieldsAreCutToTheirRecord_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The notice keeps digits only, at most three: from 1a2-34 it keeps 1, 2 and 3 and refuses 4.
    QTest::newRow("notice: digits, three") << "txtAvviso" << "1a2-34" << "123";
    // Cut lengths: client 50, plant 50 when typed, serial number 30.
    QTest::newRow("client") << "txtCliente" << QString(55, 'x') << QString(50, 'x');
    QTest::newRow("plant, typed") << "txtImpianto" << QString(52, 'p') << QString(50, 'p');
    QTest::newRow("serial number") << "txtMatricola" << QString(31, 'm') << QString(30, 'm');
    // A free field keeps lower case as typed.
    QTest::newRow("no upper case") << "txtFascia" << "mattina" << "mattina";
  }
  void freeFieldsAreCutToTheirRecord() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QWidget* w = frmScadenzario->control(name);
    w->setFocus();
    QTest::keyClicks(w, typed);
    QCOMPARE(FieldText(w), kept);
  }

  // The notice days hold a figure: the first click into the box selects it, so "5" typed after
  // it gives 5 days, not 35; a second click places the cursor as usual.
  void aClickIntoTheNoticeDaysSelectsThem_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a click, then 5") << 1 << "5";
    QTest::newRow("a second click places the cursor") << 2 << "35";
  }
  void aClickIntoTheNoticeDaysSelectsThem() {
    QFETCH(int, clicks);
    QFETCH(QString, kept);
    // A normal window at this size gives the box a real width, so the click lands at its right
    // end.
    frmScadenzario->showNormal();
    frmScadenzario->resize(1016, 713);
    QLineEdit* notice = frmScadenzario->control<QLineEdit>("txtAvviso");
    notice->setText("3");
    // Four pixels from the right edge, past the digit, so a second click leaves the cursor after
    // the 3.
    const QPoint end(notice->width() - 4, notice->height() / 2);
    for (int i = 0; i < clicks; ++i) QTest::mouseClick(notice, Qt::LeftButton, {}, end);
    QTest::keyClicks(notice, "5");
    // The clicks also moved focus into the box.
    QCOMPARE(focused(), static_cast<QWidget*>(notice));
    QCOMPARE(notice->text(), kept);
  }

  // The notice check reads the days as a whole number: a text pasted or dropped that is not one
  // is refused, so that an appointment never loses its notice without a word; digits stand.
  void theNoticeDaysRefuseATextThatIsNoWholeNumber_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("kept");
    // Example: pasting 12 over 3 replaces it; dropping 07 gives 307; abc, 1,5 and a lone minus are
    // refused and 3 stays.
    QTest::newRow("letters pasted over") << "mousepasteover txtAvviso abc" << "3";
    QTest::newRow("a fraction pasted over") << "mousepasteover txtAvviso 1,5" << "3";
    QTest::newRow("a sign dropped") << "drop txtAvviso -" << "3";
    QTest::newRow("digits dropped") << "drop txtAvviso 07" << "307";
    QTest::newRow("digits pasted over") << "mousepasteover txtAvviso 12" << "12";
  }
  void theNoticeDaysRefuseATextThatIsNoWholeNumber() {
    QFETCH(QString, step);
    QFETCH(QString, kept);
    QLineEdit* notice = frmScadenzario->control<QLineEdit>("txtAvviso");
    notice->setText("3");
    QVERIFY(TypingStep(frmScadenzario, step));
    QCOMPARE(notice->text(), kept);
    // The kept text must also survive leaving the field.
    leave();
    QCOMPARE(notice->text(), kept);
  }

  void enterGoesRoundTheCard() {
    const QStringList ring{"txtGiorno",     "txtMese",          "txtOreApp",  "txtMinutiApp",        "txtAvviso",
                           "txtCliente",    "txtRagione",       "txtRecapito", "txtImpianto",        "txtFabbricante",
                           "txtMatricola",  "txtIntervento",    "txtIndirizzo", "txtGiornoRicontatta", "txtFascia",
                           "txtNote"};
    // The card starts with the day field focused.
    QCOMPARE(focused()->objectName(), QString("txtGiorno"));
    for (const QString& name : ring) {
      QCOMPARE(focused()->objectName(), name);
      // Each Return must move focus to the next name in the ring; after txtNote it wraps to
      // txtGiorno.
      QTest::keyClick(focused(), Qt::Key_Return);
    }
    QCOMPARE(focused()->objectName(), QString("txtGiorno"));
  }

  void tabPassesTheTwoBoxesAfterTheAddress() {
    frmScadenzario->control("txtIndirizzo")->setFocus();
    QStringList visited;
    // Tab, unlike the Enter ring, stops on the two check boxes before txtGiornoRicontatta.
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(focused(), Qt::Key_Tab);
      visited << focused()->objectName();
    }
    QCOMPARE(visited, (QStringList{"chkConfermato", "chkRicontatta", "txtGiornoRicontatta", "txtFascia"}));
  }

  // New empties the card but keeps the archive's year; the time starts at 00:00.
  void newClearsTheCard() {
    // lblPosizione is filled too, so New must also clear the record position.
    for (const char* name : {"txtGiorno", "txtAvviso", "txtCliente", "txtImpianto", "txtNote", "lblPosizione"})
      SetCard(name, "1");
    list("txtMese")->setCurrentIndex(2);
    frmScadenzario->control<QCheckBox>("chkRicontatta")->setChecked(true);
    leave();
    Click("cmdNuovo");
    for (const char* name : {"txtGiorno", "txtMese", "txtAvviso", "txtCliente", "txtImpianto", "txtNote", "lblPosizione"})
      QCOMPARE(Card(name), QString());
    // The time does not empty but resets to 00 and 00.
    QCOMPARE(Card("txtOreApp"), QString("00"));
    QCOMPARE(Card("txtMinutiApp"), QString("00"));
    // The year label still shows the archive's year, 2014.
    QCOMPARE(Card("lblAnno"), QString("2014"));
    QCOMPARE(list("txtMese")->currentIndex(), -1);
    QVERIFY(!frmScadenzario->control<QCheckBox>("chkRicontatta")->isChecked());
    // Focus returns to the day field, where the Enter ring starts.
    QCOMPARE(focused()->objectName(), QString("txtGiorno"));
  }
};

VELONTRA_TEST(ScheduleFields)
#include "tst_ScheduleFields.moc"
