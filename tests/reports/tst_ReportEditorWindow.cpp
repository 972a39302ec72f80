/*
 * Drives the report editor windows of the four report types through a test environment and checks
 * what the user sees and gets: the texts, how the six sections are laid out and switched, the
 * exclusive check-box groups, the hints shown on hover, the help, and the dialogs that commands
 * open. Each test slot starts from a fresh TestEnv built in init and dropped in cleanup. It opens
 * a window with open(), acts through ClickCommand, mouse clicks or SetTextOf, and reads back
 * through Control, TextOf and Ticked. Modal dialogs are answered by handlers set on env->ui before
 * the click that opens them, and env->ui.modalsShown records their names in order. Data-driven
 * slots take their rows from a _data companion, often AddReportTypes, which supplies the marker
 * column.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "common/FieldEvents.h"
#include "tests/plants/PlantFixtures.h"
#include "tests/reports/ReportFixtures.h"
#include "tests/support/SearchDriving.h"
#include "tests/support/TestMain.h"

namespace {
// The six section letters in order; index i gives letter i through mid(i, 1), so i = 2 gives "C",
// and the helpers below loop i from 0 to 5 over it.
const QString kLetters = QStringLiteral("ABCDEF");

// The help of the report editors, as the user reads it.
const QStringList kHelp{
    QString::fromUtf8(
        "L'ambiente Schede di Lavoro è studiato per l'emissione dei  modelli di Rapporto di controllo di efficienza "
        "energetica che devono essere compilati al termine delle operazioni di controllo e manutenzione "
        "dell'impianto e in occasione di interventi manutentivi al di fuori delle verifiche periodiche delle "
        "caldaie, dei gruppi frigo, degli scambiatori e dei cogeneratori. Si ricorda che gli Allegati II, III, IV e "
        "V sostituiscono gli allegati F e G del Decreto Legislativo 19 agosto 2005, n. 192."),
    QString::fromUtf8(
        "In occasione degli interventi di controllo ed eventuale manutenzione su impianti termici di "
        "climatizzazione invernale di potenza termica utile nominale maggiore di 10 kW e sugli impianti di "
        "climatizzazione estiva di potenza termica utile nominale maggiore di 12 kW, si effettua un controllo di "
        "efficienza energetica riguardante il sottosistema di generazione, la verifica della presenza e della "
        "funzionalità dei sistemi di regolazione della temperatura centrale e locale nei locali climatizzati, la "
        "verifica della presenza e della funzionalità dei sistemi di trattamento dell'acqua, dove previsti. Queste "
        "operazioni sono effettuate secondo i rispettivi Rapporti di controllo di efficienza energetica che "
        "Velontra Pro mette a disposizione."),
    QString::fromUtf8(
        "I controlli di efficienza energetica devono essere realizzati: all'atto della prima messa in esercizio "
        "dell'impianto, a cura dell'installatore; nel caso di sostituzione degli apparecchi del sottosistema di "
        "generazione, come per esempio il generatore di calore; nel caso di interventi che non rientrino tra quelli "
        "periodici, ma tali da poter modificare l'efficienza energetica. Il successivo controllo deve essere "
        "effettuato entro i termini previsti a far data dalla effettuazione dei controlli. Al termine delle "
        "operazioni di controllo, l'operatore che effettua il controllo provvede a redigere e sottoscrivere uno "
        "specifico Rapporto di controllo di efficienza energetica come quello fornito da Velontra Pro. Una copia "
        "del Rapporto è rilasciata al responsabile dell'impianto, che lo conserva e lo allega al libretto di "
        "impianto; una copia è trasmessa a cura del manutentore o terzo responsabile all'indirizzo indicato dalla "
        "Regione o Provincia autonoma competente per territorio."),
    QString::fromUtf8(
        "Per redigere un Rapporto di controllo di efficienza energetica con Velontra Pro occorre fare clic sul "
        "pulsante Apri archivio in corrispondenza del tipo di Allegato di interesse nell'ambiente Schede di "
        "Lavoro. Il software inserisce in automatico l'anno corrente nell'apposita casella di selezione dell'anno "
        "solare. Se si desidera accedere all'archivio di un anno passato, basta modificare il valore della stessa "
        "casella e premere Apri archivio. Una volta entrati nell'ambiente per la compilazione dell'Allegato, "
        "bisogna fare clic sul pulsante Nuovo (icona del foglio bianco) per assegnare il numero e la data al "
        "Rapporto di controllo. Il pulsante Numerazione (icona \"N.\") consente di far partire la numerazione "
        "automatica dei documenti da un numero superiore a 1."),
    QString::fromUtf8(
        "Ciascun Allegato è costituito da sei sezioni contraddistinte dalle lettere A, B, C, D, E, F. All'apertura "
        "della finestra di lavoro, appare selezionata la sezione A (Dati identificativi). Dopo aver compilato tale "
        "sezione, è possibile accedere a quelle successive facendo clic sulle scritte presenti a sinistra della "
        "schermata. Si ricorda che, utilizzando il pulsante Importa dati, è possibile compilare con pochi clic "
        "alcune caselle di testo richiamando le informazioni dall'archivio degli impianti. I dati relativi "
        "all'impresa manutentrice (che si suppone siano sempre uguali) restano memorizzati alla chiusura della "
        "finestra di lavoro, cosicché non bisognerà ricompilare le stesse caselle al successivo accesso (a meno "
        "che non si decida di cancellarli o modificarli). Al termine della compilazione, si può salvare il "
        "documento e, all'occorrenza, stamparlo su carta."),
    QString::fromUtf8(
        "Per rintracciare un Allegato in archivio bisogna servirsi del pulsante Trova (icona della lente di "
        "ingrandimento) ed effettuare una ricerca utilizzando come filtro la data del controllo, il cognome o la "
        "Ragione Sociale del responsabile dell'impianto, il suo codice fiscale o la sua partita IVA, il nome e "
        "cognome del tecnico che ha effettuato il controllo, il codice catasto dell'impianto, il numero di "
        "matricola, le osservazioni o le annotazioni personali. Per ogni ricerca è possibile utilizzare uno o più "
        "filtri contemporaneamente. Per esportare gli Allegati in un file di Microsoft Excel, basta fare clic "
        "sulla relativa icona."),
};
}  // namespace

// The report editor window: its texts, the section card, the exclusive groups, the side
// buttons, the hints, the help and the commands that open other windows.
class ReportEditorWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<TestEnv> env;
  // The window under test. open() or ReportWindow sets it in each test before any helper reads it,
  // since init does not reset it.
  QWidget* w = nullptr;

  // Opens the editor for the given report type through the environment; with no argument it is the
  // first type, AllegatoII.
  void open(const QString& marker = "AllegatoII") { w = OpenReport(*env, marker); }
  // Runs a named command of the current window the way the user would trigger it.
  void click(const QString& name) { ClickCommand(w, name); }
  // Panel of section i, found by name; i must lie in 0..5 or mid returns an empty letter and the
  // name matches no section.
  QWidget* panel(int i) { return Control(w, "panSezione" + kLetters.mid(i, 1)); }
  // Shows the section holding a control, as the user would before reaching it.
  void reveal(QWidget* c) {
    // Clicks a section button only when its panel is hidden and holds the control: the shown
    // section's button lies under its marker, and a control outside every panel needs no click.
    for (int i = 0; i < 6; ++i)
      if (panel(i)->isAncestorOf(c) && !panel(i)->isVisible()) click("cmdSezione" + kLetters.mid(i, 1));
  }
  // Returns the index of the single visible panel, -1 when none is visible, or -2 when two panels
  // are visible or any marker or button disagrees with its panel. Example: only panel C shown,
  // tmpSezioneC visible and cmdSezioneC hidden, every other pair the reverse, gives 2.
  int shownSection() {
    int shown = -1;
    for (int i = 0; i < 6; ++i) {
      const QString letter = kLetters.mid(i, 1);
      const bool visible = panel(i)->isVisible();
      // A marker must be visible exactly when its panel is, or the state is inconsistent.
      if (Control(w, "tmpSezione" + letter)->isVisible() != visible) return -2;
      // The button must be hidden exactly when its panel is shown, because the marker takes its
      // place.
      if (Control(w, "cmdSezione" + letter)->isVisible() == visible) return -2;  // the marker in its place
      // The first visible panel sets shown; a second one turns it to -2, and -2 then stays, since
      // -2 is not -1.
      if (visible) shown = shown == -1 ? i : -2;
    }
    return shown;
  }

 private slots:
  // A fresh environment for each slot keeps files, clock, messages and modal handlers from leaking
  // between tests.
  void init() {
    env = std::make_unique<TestEnv>();
    env->createWindows();
  }
  // Destroys the environment and with it the windows it created.
  void cleanup() { env.reset(); }

  // One row per report type, pairing its marker with the type line the window must show.
  void theWindowShowsItsTexts_data() {
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("type");
    QTest::newRow("AllegatoII") << "AllegatoII" << "TIPO 1 (gruppi termici)";
    QTest::newRow("AllegatoIII") << "AllegatoIII" << "TIPO 2 (gruppi frigo)";
    QTest::newRow("AllegatoIV") << "AllegatoIV" << "TIPO 3 (scambiatori)";
    QTest::newRow("AllegatoV") << "AllegatoV" << "TIPO 4 (cogeneratori)";
  }
  // The caption is read from the window fetched before open, then checked against the format's
  // caption. Once open, the window must show its fixed labels, bold centred position label, hidden
  // file and start labels, the container size, the three editable combos and section A.
  void theWindowShowsItsTexts() {
    QFETCH(QString, marker);
    QFETCH(QString, type);
    const ReportFileFormat& f = ReportFormat(marker);
    w = ReportWindow(marker);
    QCOMPARE(w->windowTitle(), QString(f.caption));
    open(marker);
    QCOMPARE(TextOf(Control(w, "lblTipo")), type);
    QCOMPARE(TextOf(Control(w, "lblIstruzioni")), QString("Fare clic sulla sezione da compilare."));
    QCOMPARE(TextOf(Control(w, "panInfo")), QString("Pronto per archiviare una nuova scheda..."));
    auto* position = Control<QLabel>(w, "lblPosizione");
    QVERIFY(position->isVisible());
    QVERIFY(position->font().bold());
    QCOMPARE(position->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QVERIFY(!Control(w, "lblFile")->isVisible());
    QVERIFY(!Control(w, "lblInizio")->isVisible());
    // The container's exact size; everySectionFitsItsPanel measures every field against this
    // rectangle.
    QCOMPARE(Control(w, "panContainer")->size(), QSize(995, 692));
    for (const char* name : {"txtProvImp", "txtProvResp", "txtProvMan"}) {
      auto* combo = Control<QComboBox>(w, name);
      QVERIFY(combo->isEditable());
      // Each of the three combos holds 112 entries in the same order, checked at its first, middle
      // and last index; an empty current text means no entry is chosen on opening.
      QCOMPARE(combo->count(), 112);
      QCOMPARE(combo->itemText(0), QString("AG"));
      QCOMPARE(combo->itemText(56), QString("MI"));
      QCOMPARE(combo->itemText(111), QString("VV"));
      QCOMPARE(combo->currentText(), QString());
    }
    // Section A is the one shown on opening, with its marker alone in place.
    QCOMPARE(shownSection(), 0);
  }

  // In every section, every field and box lies whole inside the container, none squeezed below
  // its least size: the card is usable on a 1024 x 768 screen.
  void everySectionFitsItsPanel_data() { AddReportTypes(); }
  // Shows each section in turn and lets pending events run so the layout settles. Then each line
  // edit, combo and check box of the panel must lie inside the container, be no narrower than its
  // minimum size hint, and be at least 20 pixels tall.
  void everySectionFitsItsPanel() {
    QFETCH(QString, marker);
    open(marker);
    QWidget* container = Control(w, "panContainer");
    for (int i = 0; i < 6; ++i) {
      click("cmdSezione" + kLetters.mid(i, 1));
      QApplication::processEvents();
      for (QWidget* c : panel(i)->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c) && !qobject_cast<QCheckBox*>(c)) continue;
        // The line edit inside an editable combo belongs to the combo, which is checked in its
        // place.
        if (qobject_cast<QLineEdit*>(c) && qobject_cast<QComboBox*>(c->parentWidget())) continue;
        // The control's rectangle in container coordinates, so nested blocks are measured from the
        // container's corner.
        const QRect at(c->mapTo(container, QPoint(0, 0)), c->size());
        QVERIFY2(container->rect().contains(at), qPrintable(c->objectName()));
        QVERIFY2(c->width() >= c->minimumSizeHint().width(), qPrintable(c->objectName()));
        QVERIFY2(c->height() >= 20, qPrintable(c->objectName()));
      }
    }
  }

  // The heat exchangers' card lies on its own frame, greyish pink to white, behind everything in
  // the container; the other types show the window's background there.
  void theExchangerCardHasItsBackground_data() { AddReportTypes(); }
  // Only AllegatoIV has a direct child frame named shpContainer; the other types must have none.
  void theExchangerCardHasItsBackground() {
    QFETCH(QString, marker);
    open(marker);
    QWidget* container = Control(w, "panContainer");
    auto* frame = container->findChild<QWidget*>("shpContainer", Qt::FindDirectChildrenOnly);
    QCOMPARE(frame != nullptr, marker == "AllegatoIV");
    // Other types end here once the frame's absence is confirmed.
    if (!frame) return;
    QCOMPARE(frame->geometry(), QRect(8, 8, 977, 675));
    QVERIFY(frame->isVisible());
    QVERIFY(frame->autoFillBackground());
    const QGradient* gradient = frame->palette().brush(QPalette::Window).gradient();
    QVERIFY(gradient);
    // The gradient must run from the greyish pink at its first stop to white at its last.
    QCOMPARE(gradient->stops().first().second, QColor(0xD7, 0xD1, 0xD1));
    QCOMPARE(gradient->stops().last().second, QColor(Qt::white));
    // The lowest of the container's widgets: the card is drawn over it.
    QObject* lowest = nullptr;
    // A widget's children are kept in stacking order from the bottom, so the first widget child is
    // the one drawn beneath the rest.
    for (QObject* child : container->children())
      if (child->isWidgetType() && !lowest) lowest = child;
    QCOMPARE(lowest, frame);
  }

  // A section button shows its panel and marker alone and puts the focus on the section's first
  // field; D, which has no field, moves no focus of its own.
  void sectionButtonsShowTheirSection_data() { AddReportTypes(); }
  // Visits the sections in a mixed order, so each click comes from a different section than the
  // one before. Each time it checks the shown section, the marker's geometry and where the focus
  // lands.
  void sectionButtonsShowTheirSection() {
    QFETCH(QString, marker);
    const ReportFileFormat& f = ReportFormat(marker);
    open(marker);
    for (int i : {4, 1, 2, 5, 0, 3}) {
      // Focus starts on a field of section A each time, so a click that moves no focus leaves it
      // there, and it is then hidden unless A is the section shown.
      Control(w, "txtNumRapporto")->setFocus();
      const QString letter = kLetters.mid(i, 1);
      click("cmdSezione" + letter);
      QCOMPARE(shownSection(), i);
      // The marker takes exactly the button's geometry, so it covers the button it replaces.
      QCOMPARE(Control(w, "tmpSezione" + letter)->geometry(), Control(w, "cmdSezione" + letter)->geometry());
      // An empty firstFields entry marks a section with no field to focus.
      if (!f.firstFields[i].isEmpty()) {
        QCOMPARE(w->focusWidget(), Control(w, f.firstFields[i]));
      } else {
        // The field that had the focus is hidden with its section; the focus stays on the card,
        // on a shown control, and on no section's first field.
        QVERIFY(w->focusWidget() && w->focusWidget()->isVisible());
        // In that case the focus must not fall on the first field of any section.
        for (const QString& first : f.firstFields)
          if (!first.isEmpty()) QVERIFY(w->focusWidget() != Control(w, first));
      }
    }
  }

  // The shown section's marker lies over its button: a click there changes nothing.
  void theShownSectionsButtonDoesNothing() {
    // Opens the default type and shows section B, then types into its technician field, which
    // keeps the focus.
    open();
    click("cmdSezioneB");
    Control(w, "txtTecnico")->setFocus();
    SetTextOf(Control(w, "txtTecnico"), "Verdi");
    QWidget* marker = Control(w, "tmpSezioneB");
    // The marker must be the topmost widget at its own centre, so the click below reaches it and
    // not the hidden button.
    QCOMPARE(w->childAt(marker->mapTo(w, marker->rect().center())), marker);
    click("tmpSezioneB");
    QCOMPARE(shownSection(), 1);
    QCOMPARE(w->focusWidget(), Control(w, "txtTecnico"));
    QCOMPARE(TextOf(Control(w, "txtTecnico")), QString("Verdi"));
    // No message may appear, and the typed text and the focus must survive the click.
    QVERIFY(env->ui.messages.isEmpty());
  }

  // A click on a box of an exclusive group unticks exactly its partners and toggles the box;
  // a free box changes no other box. Every box, from every box ticked and from none.
  void groupsExcludeOnClick_data() {
    // Each row gives the number of groups, the boxes inside groups and the boxes outside any
    // group. The three totals must match the format's group lists and the window's check boxes.
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("grouped");
    QTest::addColumn<int>("free");
    // The two counts add up to every check box of the card: 58 grouped plus 24 free gives 82 for
    // AllegatoII.
    QTest::newRow("AllegatoII") << "AllegatoII" << 21 << 58 << 24;
    // The titles, five pairs, five triplets in D and four in E; free: C's five, E's kind and modes, F's four.
    QTest::newRow("AllegatoIII") << "AllegatoIII" << 15 << 41 << 14;
    // The titles, five pairs, four triplets in D and four in E.
    QTest::newRow("AllegatoIV") << "AllegatoIV" << 14 << 38 << 23;
    // The titles, five pairs, ten triplets in D; free: C's five, E's supply and fluid, F's four.
    QTest::newRow("AllegatoV") << "AllegatoV" << 16 << 44 << 16;
  }
  // Clicks every box twice, once from all boxes ticked and once from none. Each time every box of
  // the card is compared with the group rule.
  void groupsExcludeOnClick() {
    QFETCH(QString, marker);
    QFETCH(int, groups);
    QFETCH(int, grouped);
    QFETCH(int, free);
    const ReportFileFormat& f = ReportFormat(marker);
    open(marker);
    const QStringList boxes = f.controls("chk");
    int inGroups = 0;
    // Sums the group sizes; with no box in two groups this is the number of grouped boxes.
    for (const QStringList& g : f.groups) inGroups += int(g.size());
    QCOMPARE(f.groups.size(), groups);
    QCOMPARE(inGroups, grouped);
    QCOMPARE(int(boxes.size()) - inGroups, free);
    for (const QString& box : boxes) {
      QStringList partners;
      // A box takes the last group that lists it as its partners; a free box keeps an empty list.
      for (const QStringList& g : f.groups)
        if (g.contains(box)) partners = g;
      partners.removeAll(box);
      for (const bool start : {true, false}) {
        // Sets every box from code, which does not trigger the group rule (see
        // boxesSetByTheProgramAreKept), so all boxes start alike.
        for (const QString& b : boxes) Control<QCheckBox>(w, b)->setChecked(start);
        QWidget* c = Control(w, box);
        reveal(c);
        // Clicks six pixels in from the left, at half the box's height.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        for (const QString& b : boxes) {
          // The clicked box flips, its partners end unticked and the rest keep the start value.
          // Example: from all ticked, clicking one box of a triplet leaves the whole triplet
          // unticked and every other box ticked.
          const bool expected = b == box ? !start : (partners.contains(b) ? false : start);
          QVERIFY2(Ticked(w, b) == expected, qPrintable(box + " clicked, " + b));
        }
      }
    }
  }

  // A triplet clicked in turn: at most one box ticked, and none after the ticked box's click.
  void aTripletClickedInTurn() {
    // Uses the default type's section D and one of its triplets.
    open();
    click("cmdSezioneD");
    auto clickBox = [&](const char* name) {
      QWidget* c = Control(w, name);
      QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    };
    // No then Si: the second click unticks No, so only Si is ticked.
    clickBox("chkFumoNo");
    clickBox("chkFumoSi");
    QVERIFY(Ticked(w, "chkFumoSi") && !Ticked(w, "chkFumoNo") && !Ticked(w, "chkFumoNc"));
    // A click on the ticked box unticks it and ticks nothing else, leaving the triplet empty.
    clickBox("chkFumoSi");
    QVERIFY(!Ticked(w, "chkFumoSi") && !Ticked(w, "chkFumoNo") && !Ticked(w, "chkFumoNc"));
    // Nc then No: only No remains ticked.
    clickBox("chkFumoNc");
    clickBox("chkFumoNo");
    QVERIFY(!Ticked(w, "chkFumoSi") && Ticked(w, "chkFumoNo") && !Ticked(w, "chkFumoNc"));
    // Boxes of other groups in the card stay unticked throughout.
    QVERIFY(!Ticked(w, "chkLocaleSi") && !Ticked(w, "chkTenutaNc"));
  }

  // Boxes set by the program take their values as given, two of one group included; the rule
  // waits for the next click.
  void boxesSetByTheProgramAreKept() {
    // Stores one record with both boxes of two groups ticked, plus two more boxes, to see whether
    // loading enforces the rule.
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    env->writeFile(ArchiveName(f), ReportRecordBytes(f, {{"txtCognomeResp", "Rossi"}},
                                                     {"chkProprietario", "chkOccupante", "chkConformeSi",
                                                      "chkConformeNo", "chkNaturale", "chkForzata"}));
    open();
    // Loading the first record must show all six boxes ticked as stored.
    click("cmdPrimo");
    for (const char* box : {"chkProprietario", "chkOccupante", "chkConformeSi", "chkConformeNo", "chkNaturale",
                            "chkForzata"})
      QVERIFY2(Ticked(w, box), box);
    // A click on chkTerzo applies its group's rule and unticks the two boxes loaded in that group.
    QTest::mouseClick(Control(w, "chkTerzo"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(Ticked(w, "chkTerzo") && !Ticked(w, "chkProprietario") && !Ticked(w, "chkOccupante"));
    // The conformity pair, not clicked, keeps both boxes ticked.
    QVERIFY(Ticked(w, "chkConformeSi") && Ticked(w, "chkConformeNo"));
  }

  // The time buttons write hours and minutes of the clock, the seconds dropped.
  void timeButtonsStampTheClock_data() {
    // Each row names a time button, its field, the clock time and the text expected; the seconds
    // are dropped, never rounded, so 09:05:59 gives 09:05.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("arrival") << "btnArrivo" << "txtArrivo" << QTime(9, 5, 59) << "09:05";
    QTest::newRow("departure") << "btnPartenza" << "txtPartenza" << QTime(23, 59, 30) << "23:59";
    QTest::newRow("midnight") << "btnArrivo" << "txtArrivo" << QTime(0, 0, 0) << "00:00";
  }
  void timeButtonsStampTheClock() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    // Sets the environment's clock; only its time part matters to these rows.
    env->ui.clock = QDateTime(QDate(2014, 3, 15), time);
    open();
    click("cmdSezioneB");
    // The field holds text that is no valid time, so the check shows the button replaces it.
    SetTextOf(Control(w, field), "25:99");
    click(button);
    QCOMPARE(TextOf(Control(w, field)), text);
  }

  // Fills the maintainer controls and one responsible field, then clears the firm. Only the
  // maintainer controls must empty, with no message asked first, and the focus must go to
  // txtRagioneMan.
  void theFirmIsEmptiedAtOnce() {
    open();
    // kMaintainerControls names the controls the clear button empties.
    for (const QString& name : kMaintainerControls) SetTextOf(Control(w, name), "x");
    SetTextOf(Control(w, "txtCognomeResp"), "Rossi");
    click("btnCancDitta");
    for (const QString& name : kMaintainerControls) QVERIFY2(TextOf(Control(w, name)).isEmpty(), qPrintable(name));
    QCOMPARE(TextOf(Control(w, "txtCognomeResp")), QString("Rossi"));
    QCOMPARE(w->focusWidget(), Control(w, "txtRagioneMan"));
    QVERIFY(env->ui.messages.isEmpty());
  }

  // The check buttons hand the trimmed field to their dialog; digits alone in the fiscal code
  // are a company's VAT number.
  void checkButtonsHandTheTrimmedValueOver_data() {
    // Each row gives the field, the text typed in it, the check button, the dialog expected and
    // the dialog's field that must receive the trimmed text.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("dialogField");
    // Any count of digits alone, spaces aside, opens the VAT dialog; the four-digit row shows that
    // length is not checked.
    QTest::newRow("eleven digits") << "txtCodFiscResp" << " 01234567890 " << "btnCodFiscResp" << "frmPartitaIva"
                                   << "txtPartitaIva";
    QTest::newRow("four digits") << "txtCodFiscResp" << "1234" << "btnCodFiscResp" << "frmPartitaIva"
                                 << "txtPartitaIva";
    // Blanks trim to an empty text, which opens the fiscal code dialog and not the VAT one.
    QTest::newRow("blanks") << "txtCodFiscResp" << "   " << "btnCodFiscResp" << "frmCodFisc" << "txtCodFisc";
    QTest::newRow("letters and digits") << "txtCodFiscResp" << "rssmra80a01f205x" << "btnCodFiscResp"
                                        << "frmCodFisc" << "txtCodFisc";
    // The VAT buttons open the VAT dialog whatever the field holds, even when it is empty.
    QTest::newRow("responsible's VAT") << "txtIvaResp" << "" << "btnIvaResp" << "frmPartitaIva"
                                       << "txtPartitaIva";
    QTest::newRow("firm's VAT") << "txtIvaMan" << "0123 " << "btnIvaMan" << "frmPartitaIva" << "txtPartitaIva";
  }
  void checkButtonsHandTheTrimmedValueOver() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(QString, dialogField);
    open();
    SetTextOf(Control(w, field), value);
    QString seen;
    QWidget* owner = nullptr;
    // Runs when the modal opens: it records what the dialog's field received and which widget owns
    // the dialog.
    env->ui.modalHandlers = {[&](QDialog* d) {
      seen = Control<QLineEdit>(d, dialogField)->text();
      owner = d->parentWidget();
    }};
    click(button);
    // Exactly one modal dialog, the expected one, is shown by the click.
    QCOMPARE(env->ui.modalsShown, QStringList{dialog});
    QCOMPARE(seen, value.trimmed());
    QCOMPARE(owner, w);
    // The handler closes the dialog without edits, and the field must keep its untrimmed text.
    QCOMPARE(TextOf(Control(w, field)), value);  // nothing comes back
  }

  // A command writes its hint; the background (window, container, boxes of the command bar,
  // the section column and its pictures and markers, the panels and their blocks) empties it;
  // fields, labels and boxes leave it.
  void hintsFollowTheMouse_data() {
    // Each row gives a report type, the widget the mouse moves over, and the hint the info panel
    // must then show.
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("hint");  // "-": left as it was
    // AllegatoII's command and button hints, as the info panel must show them.
    const QList<QPair<const char*, const char*>> hints{
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Rapporto di Controllo."},
        {"cmdSalva", "Salva o aggiorna il Rapporto di Controllo corrente."},
        {"cmdTrova", "Trova un Rapporto di Controllo in archivio."},
        {"cmdImporta", "Compila il Rapporto di Controllo importando i dati dall'archivio Gruppi Termici."},
        {"cmdStampa", "Stampa il Rapporto di Controllo corrente."},
        {"cmdPrimo", "Visualizza il primo Rapporto di Controllo in archivio."},
        {"cmdIndietro", "Visualizza il Rapporto di Controllo precedente in archivio."},
        {"cmdAvanti", "Visualizza il Rapporto di Controllo successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo Rapporto di Controllo in archivio."},
        {"cmdNumerazione",
         "Imposta il numero da cui si vuole far partire la numerazione dei Rapporti di Controllo."},
        {"cmdEsporta", "Esporta i Rapporti di Controllo in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."},
        {"cmdSezioneB", "Visualizza la sezione dell'Allegato II relativa alla documentazione tecnica."},
        {"cmdSezioneC", "Visualizza la sezione dell'Allegato II relativa al trattamento dell'acqua."},
        {"cmdSezioneD", "Visualizza la sezione dell'Allegato II relativa al controllo dell'impianto."},
        {"cmdSezioneE",
         "Visualizza la sezione dell'Allegato II relativa al controllo e alla verifica energetica del Gruppo "
         "Termico GT."},
        {"cmdSezioneF", "Visualizza la sezione dell'Allegato II relativa alla check-list."},
        {"btnArrivo", "Inserisci l'ora corrente."},
        {"btnPartenza", "Inserisci l'ora corrente."},
        {"btnCancDitta", "Cancella i dati dell'impresa manutentrice."},
        {"btnCodFiscResp", "Controlla il codice fiscale."},
        {"btnIvaResp", "Controlla il numero di partita IVA."},
        {"btnIvaMan", "Controlla il numero di partita IVA."},
    };
    // One row per command, named after the control.
    for (const auto& [control, hint] : hints)
      QTest::newRow(control) << "AllegatoII" << control << QString::fromUtf8(hint);
    // Background widgets must empty the panel.
    for (const char* background : {"frmAllegatoII", "panContainer", "panCard", "shpRecord", "shpImporta",
                                   "shpStampa", "shpFrecce", "shpNumerazione", "shpEsci", "shpSezioni",
                                   "imgAllegato", "imgDecoro", "tmpSezioneA", "panSezioneA", "titSezioneA",
                                   "shpImpianto", "shpRapporto", "shpResponsabile", "titResponsabile"})
      QTest::newRow(background) << "AllegatoII" << background << "";
    // These widgets must leave the panel as it was, marked "-".
    for (const char* other : {"txtCatasto", "txtProvImp", "capCatasto", "lblTipo", "lblIstruzioni",
                              "chkProprietario", "panStato", "panInfo", "lblPosizione"})
      QTest::newRow(other) << "AllegatoII" << other << "-";
    // The chiller report names its own archive and sections, and shares the rest.
    const QList<QPair<const char*, const char*>> chiller{
        {"cmdImporta", "Compila il Rapporto di Controllo importando i dati dall'archivio Gruppi Frigo."},
        {"cmdSezioneB", "Visualizza la sezione dell'Allegato III relativa alla documentazione tecnica."},
        {"cmdSezioneC", "Visualizza la sezione dell'Allegato III relativa al trattamento dell'acqua."},
        {"cmdSezioneD", "Visualizza la sezione dell'Allegato III relativa al controllo dell'impianto."},
        {"cmdSezioneE",
         "Visualizza la sezione dell'Allegato III relativa al controllo e alla verifica energetica del Gruppo "
         "Frigo GF."},
        {"cmdSezioneF", "Visualizza la sezione dell'Allegato III relativa alla check-list."},
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Rapporto di Controllo."},
        {"btnIvaMan", "Controlla il numero di partita IVA."},
        {"frmAllegatoIII", ""},
        {"panSezioneA", ""},
    };
    // Row names get a prefix so they do not clash with AllegatoII's rows of the same control.
    for (const auto& [control, hint] : chiller)
      QTest::newRow(qPrintable(QString("III ") + control)) << "AllegatoIII" << control << QString::fromUtf8(hint);
    // The heat exchangers' own hints, and the blocks of their sections D and E as background.
    const QList<QPair<const char*, const char*>> exchanger{
        {"cmdImporta", "Compila il Rapporto di Controllo importando i dati dall'archivio Scambiatori."},
        {"cmdSezioneB", "Visualizza la sezione dell'Allegato IV relativa alla documentazione tecnica."},
        {"cmdSezioneC", "Visualizza la sezione dell'Allegato IV relativa al trattamento dell'acqua."},
        {"cmdSezioneD", "Visualizza la sezione dell'Allegato IV relativa al controllo dell'impianto."},
        {"cmdSezioneE",
         "Visualizza la sezione dell'Allegato IV relativa al controllo e alla verifica energetica dello "
         "Scambiatore SC."},
        {"cmdSezioneF", "Visualizza la sezione dell'Allegato IV relativa alla check-list."},
        {"btnIvaMan", "Controlla il numero di partita IVA."},
    };
    // Same prefixing for the exchanger type, through addRow's format.
    for (const auto& [control, hint] : exchanger)
      QTest::addRow("AllegatoIV %s", control) << "AllegatoIV" << control << QString::fromUtf8(hint);
    // Includes the exchanger's own frame and blocks in sections D and E.
    for (const char* background : {"frmAllegatoIV", "shpContainer", "shpMisure", "titMisure", "shpVerifiche",
                                   "titVerifiche", "shpAlimentazione", "titFluido"})
      QTest::addRow("AllegatoIV %s", background) << "AllegatoIV" << background << "";
    // Exchanger fields, captions and boxes leave the hint alone.
    for (const char* other : {"txtEsterna", "capEsterna", "lblFluidoPri", "chkAltroFlu"})
      QTest::addRow("AllegatoIV %s", other) << "AllegatoIV" << other << "-";
    // The cogenerators' own hints; their section E's blocks are background.
    const QList<QPair<const char*, const char*>> cogenerator{
        {"cmdImporta", "Compila il Rapporto di Controllo importando i dati dall'archivio Cogeneratori."},
        {"cmdSezioneB", "Visualizza la sezione dell'Allegato V relativa alla documentazione tecnica."},
        {"cmdSezioneC", "Visualizza la sezione dell'Allegato V relativa al trattamento dell'acqua."},
        {"cmdSezioneD", "Visualizza la sezione dell'Allegato V relativa al controllo dell'impianto."},
        {"cmdSezioneE",
         "Visualizza la sezione dell'Allegato V relativa al controllo e alla verifica energetica del "
         "Cogeneratore CG."},
        {"cmdSezioneF", "Visualizza la sezione dell'Allegato V relativa alla check-list."},
        {"btnPartenza", "Inserisci l'ora corrente."},
    };
    // The cogenerator type's own hints.
    for (const auto& [control, hint] : cogenerator)
      QTest::addRow("AllegatoV %s", control) << "AllegatoV" << control << QString::fromUtf8(hint);
    // Cogenerator blocks of section E count as background.
    for (const char* background : {"frmAllegatoV", "shpMisure", "shpAlimentazione", "titFluido", "shpTrattamento"})
      QTest::addRow("AllegatoV %s", background) << "AllegatoV" << background << "";
    // Cogenerator fields, captions and boxes leave the hint alone.
    for (const char* other : {"txtMonossido", "capMonossido", "lblFumiMonte", "chkGPL"})
      QTest::addRow("AllegatoV %s", other) << "AllegatoV" << other << "-";
  }
  // The window's own name stands for the window itself. Other targets are looked up and their
  // section shown. The info panel is primed with "before", so "left as it was" can be told from a
  // change.
  void hintsFollowTheMouse() {
    QFETCH(QString, marker);
    QFETCH(QString, over);
    QFETCH(QString, hint);
    open(marker);
    QWidget* target = over == ReportFormat(marker).window ? w : Control(w, over);
    reveal(target);
    auto* info = Control<QLabel>(w, "panInfo");
    info->setText("before");
    // MoveOverUncoveredPoint reports whether it could place the mouse on a point of the target
    // that no other widget covers; failing that, the row fails.
    QVERIFY(MoveOverUncoveredPoint(target));
    QCOMPARE(info->text(), hint == "-" ? QString("before") : hint);
  }

  // One topic for every type.
  void helpIsTheWorkSheetsTopic_data() { AddReportTypes(); }
  // The help command of every type must open the same help dialog, with the same title and text.
  void helpIsTheWorkSheetsTopic() {
    QFETCH(QString, marker);
    open(marker);
    QString title, text;
    env->ui.modalHandlers = {[&](QDialog* d) {
      title = Control<QLabel>(d, "lblTitolo")->text();
      text = Control<QPlainTextEdit>(d, "txtGuida")->toPlainText();
    }};
    click("cmdGuida");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmGuida"});
    QCOMPARE(title, QString("Schede di Lavoro."));
    // The dialog shows the paragraphs of kHelp separated by one blank line each.
    QCOMPARE(text, kHelp.join("\n\n"));
  }

  // The chiller import fills the group, its kind, fuel, powers and test modes, and leaves the
  // nine measures of the visit as they were.
  void theChillerImportLeavesTheMeasures() {
    // The nine measures of the visit, which the import must not touch.
    const QStringList measures{"txtSurriscalda", "txtRaffredda", "txtCondens", "txtEvapor",  "txtIngEst",
                               "txtUscEst",      "txtIngUte",    "txtUscUte",  "txtCircuito"};
    // One plant record with the responsible, group, powers and fuel, plus three boxes ticked.
    env->writeFile("Gruppi_Frigo.pro",
                   PlantRecordBytes(PlantFormat("tipo2"),
                                    {{"txtCognomeResp", "Verdi"}, {"txtGruppo", "GF-1"}, {"txtCircuiti", "2"},
                                     {"txtFiammaComb", "Metano"}, {"txtPotFrigorifera", "50"},
                                     {"txtPotTermica", "55"}, {"txtMatricola", "M-9"}},
                                    {"chkFiamma", "chkRaffrescamento", "chkRiscaldamento"}));
    open("AllegatoIII");
    click("cmdSezioneE");
    for (const QString& m : measures) SetTextOf(Control(w, m), "old");
    // Ticked before the import and expected unticked after it, so the import resets this box.
    Control<QCheckBox>(w, "chkRecupero")->setChecked(true);
    // The handler runs the search and double-clicks its first row, picking the only stored plant.
    env->ui.modalHandlers = {[&](QDialog* d) {
      auto* search = static_cast<SearchWindow*>(d);
      RunSearch(search);
      DoubleClickRow(search, 0);
    }};
    click("cmdImporta");
    // The chiller report opens the search of the matching plant archive, and no other dialog.
    QCOMPARE(env->ui.modalsShown, QStringList{"frmTrovaTipo2"});
    const QList<QPair<QString, QString>> filled{{"txtCognomeResp", "Verdi"}, {"txtGruppo", "GF-1"},
                                                {"txtCircuiti", "2"},         {"txtFiammaComb", "Metano"},
                                                {"txtPotFrigorifera", "50"},  {"txtPotTermica", "55"},
                                                {"txtMatricola", "M-9"}};
    for (const auto& [name, text] : filled) QCOMPARE(TextOf(Control(w, name)), text);
    for (const QString& m : measures) QVERIFY2(TextOf(Control(w, m)) == "old", qPrintable(m));
    QVERIFY(Ticked(w, "chkFiamma") && Ticked(w, "chkRaffrescamento") && Ticked(w, "chkRiscaldamento"));
    QVERIFY(!Ticked(w, "chkRecupero") && !Ticked(w, "chkCompressione"));
    // The position stays empty: the card was not stored before the import.
    QCOMPARE(TextOf(Control(w, "lblPosizione")), QString());
    // The import leaves section E shown.
    QCOMPARE(shownSection(), 4);
  }

  // A plant imported into a stored card keeps its position: the next Save writes over it.
  void anImportIntoAStoredCardIsSavedOverIt() {
    // Two stored records, the second with a first name, so a blanked field is visible after
    // import.
    const ReportFileFormat& f = ReportFormat("AllegatoII");
    env->writeFile(ArchiveName(f),
                   ReportRecordBytes(f, {{"txtNumRapporto", "1"}, {"txtData", "01/02/2014"}, {"txtCognomeResp", "A"}}) +
                       ReportRecordBytes(f, {{"txtNumRapporto", "2"}, {"txtData", "01/02/2014"},
                                             {"txtCognomeResp", "B"}, {"txtNomeResp", "Ugo"}}));
    // A zeroed plant record holding only the byte 5 followed by the surname's five letters at a
    // fixed offset.
    QByteArray plant(2323, '\0');
    plant[477] = char(5);
    plant.replace(478, 5, "Verdi");
    env->writeFile("Gruppi_Termici.pro", plant);
    open();
    // Shows the last stored record, the second, before importing into it.
    click("cmdUltimo");
    click("cmdSezioneE");
    env->ui.modalHandlers = {[&](QDialog* d) {
      auto* search = static_cast<SearchWindow*>(d);
      RunSearch(search);
      DoubleClickRow(search, 0);
    }};
    click("cmdImporta");
    QCOMPARE(env->ui.modalsShown, QStringList{"frmTrovaTipo1"});
    QCOMPARE(TextOf(Control(w, "txtCognomeResp")), QString("Verdi"));
    QCOMPARE(TextOf(Control(w, "txtNomeResp")), QString());
    // The stored position survives the import, so saving targets record 2.
    QCOMPARE(TextOf(Control(w, "lblPosizione")), QString("2"));
    QCOMPARE(shownSection(), 4);
    click("cmdSalva");
    // The save reports kChanged, the message for an update of an existing record.
    QCOMPARE(env->ui.lastText(), kChanged);
    const QByteArray file = env->readFile(ArchiveName(f));
    // The archive stays two records long: the second is written over, not appended.
    QCOMPARE(file.size(), 2 * f.size);
    // The second record now holds the byte 5 and the imported surname at offset 315.
    QCOMPARE(file.mid(f.size + 315, 6), QByteArray("\x05Verdi"));
  }
};

VELONTRA_TEST(ReportEditorWindow)
#include "tst_ReportEditorWindow.moc"
