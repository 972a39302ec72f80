#pragma once
// Random sequences of what a user does to a window's configured block after a show that could
// not read the configuration file, driven on the window and on ConfiguredBlockModel side by side:
// typing and pasting (with Ctrl+V or the mouse) at the end of a box or over its whole text, keys
// the program reshapes, typing taken back at once or later, a box that the program filled
// erased, Tab, the arrows to the first and last records, a new record saved, the clearing
// button, another window writing a key meanwhile, and whatever else the window adds; then the
// close, now and then in the same turn of the event loop as a text pasted or dropped with the
// mouse, whose file must be the model's byte for byte, rewritten only when the model writes a
// key. A failure names the seed and the steps.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <functional>

#include "common/FieldTable.h"
#include "common/FileFaults.h"
#include "common/NumberText.h"
#include "tests/support/CardDriving.h"
#include "tests/support/ConfiguredBlockModel.h"
#include "tests/support/TestEnv.h"

// How many times `close` rewrites the configuration file.
inline int ConfigurationRewritesOf(const std::function<void()>& close) {
  FileFaults::startCounting();
  close();
  const int rewrites = FileFaults::counted(QStringLiteral("Velontra.ini"), FileOp::Write);
  FileFaults::clear();
  return rewrites;
}

// How the user closes a window: its Esci, or its frame.
enum class ClosedBy { Esci, Frame };
Q_DECLARE_METATYPE(ClosedBy)

// Closes the window as `by` says; how many times that rewrote the configuration file.
inline int RewritesOfClose(QWidget* window, ClosedBy by) {
  return ConfigurationRewritesOf([window, by] {
    if (by == ClosedBy::Esci)
      ClickCommand(window, QStringLiteral("cmdEsci"));
    else
      window->close();
  });
}

// A text brought into the block with no key, and the close in the same turn of the event loop.
struct ImmediateCloseCase {
  const char* name;
  QStringList steps;   // typing steps
  QByteArray other;    // the line another window writes meanwhile
  QByteArray written;  // the line the close writes, if any
};
// The rows (unread, steps, close, meanwhile, written) of each case after a failed read of `file`,
// with and without another window's line, closed with Esci and from the window's frame; a case
// that writes is tried after a show that read the file too.
inline void AddImmediateCloseRows(const QByteArray& file, std::initializer_list<ImmediateCloseCase> cases) {
  QTest::addColumn<bool>("unread");
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<ClosedBy>("close");
  QTest::addColumn<QByteArray>("meanwhile");
  QTest::addColumn<QByteArray>("written");
  const auto with = [](const QByteArray& ini, const QByteArray& line) { return line.isEmpty() ? ini : WithIniLine(ini, line); };
  for (const ClosedBy close : {ClosedBy::Esci, ClosedBy::Frame}) {
    const QString how = close == ClosedBy::Esci ? QStringLiteral("cmdEsci") : QStringLiteral("the window's close");
    for (const ImmediateCloseCase& c : cases) {
      for (const bool other : {true, false}) {
        const QByteArray meanwhile = other ? WithIniLine(file, c.other) : file;
        QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QString::fromUtf8(c.name), other ? "another window's key" : "no other window", how)))
            << true << c.steps << close << meanwhile << with(meanwhile, c.written);
      }
      if (!c.written.isEmpty())
        QTest::newRow(qPrintable(QStringLiteral("%1 after a show that read the file, %2").arg(QString::fromUtf8(c.name), how)))
            << false << c.steps << close << file << with(file, c.written);
    }
  }
}

struct BlockSequenceWindow {
  std::function<QWidget*()> open;  // shows the window as its menu does
  std::function<void()> close;     // closes it as the user does
  std::function<QByteArray(const QStringList& values)> fileOf;  // the configuration file with the block
  QList<qsizetype> typedInto;      // the keys the user types into
  QList<qsizetype> pastedInto;     // those of them whose boxes take a paste
  // The keys typed into a box, at its end or over its text, empty for none this time; and what
  // the box shows once the program has reshaped the text that results (capitals, the cut to its
  // size).
  std::function<QString(qsizetype key, const QString& text, QRandomGenerator& random)> keys;
  std::function<QString(qsizetype key, const QString& typed)> shown = [](qsizetype, const QString& t) { return t; };
  std::function<void()> newRecord;  // a new record made, ready to be saved
  std::function<void()> save;       // Save clicked, the program's writes told the model
  qsizetype cleared;                // the keys the clearing button empties
  // A step of the window's own, logged, the program's writes told the model.
  std::function<void(QStringList& log)> other = nullptr;
};

// How a sequence ends: the close at once, or Tab first and a turn of the event loop, which
// must leave the same file.
enum class SequenceEnd { CloseAtOnce, TabFirst };

class BlockSequence {
 public:
  BlockSequence(quint32 seed, TestEnv& env, ConfiguredBlockModel& model, const BlockSequenceWindow& window)
      : seed_(seed), random_(seed), env_(env), model_(model), window_(window) {
    // The boxes the focus leaves during a step, whose exit rule may rewrite them, and those it
    // enters, which the release of the key that moved it reshapes.
    focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget* old, QWidget* now) {
      if (old) left_ << old;
      if (now) entered_ << now;
    });
  }
  ~BlockSequence() { QObject::disconnect(focusWatch_); }

  // The keys whose boxes the Tab before the close left or entered, when the sequence ended so.
  const QList<qsizetype>& movedByTab() const { return movedByTab_; }

  // Runs the sequence from what the archive holds; false when it failed.
  bool run(QList<QStringList> records, SequenceEnd end = SequenceEnd::CloseAtOnce) {
    env_.ui.messages.clear();
    env_.writeFile(QStringLiteral("Velontra.ini"), window_.fileOf(model_.file()));
    if (random_.bounded(2)) {
      log_ << QStringLiteral("an earlier show");
      w_ = window_.open();
      model_.showRead();
      if (!check()) return false;
      window_.close();
      model_.close();
    }
    env_.ui.messages.clear();
    FileFaults::fail(QStringLiteral("Velontra.ini"), FileOp::Read, 1);
    w_ = window_.open();
    if (env_.ui.messages.size() != 1) return fail(QStringLiteral("the read did not fail"));
    env_.ui.messages.clear();
    model_.showUnread();
    for (int steps = 6 + int(random_.bounded(10)); steps > 0; --steps) {
      left_.clear();
      entered_.clear();
      const int pick = int(random_.bounded(19));
      if (pick < 5) {
        const qsizetype key = window_.typedInto[random_.bounded(int(window_.typedInto.size()))];
        const QString before = model_.text(key);
        const QString keys = window_.keys(key, before, random_);
        if (keys.isEmpty()) continue;
        // Typed, or in a box that takes a paste, as often pasted with Ctrl+V or with the mouse; a
        // third of the time over the box's whole text.
        static const char* const kHow[] = {"type", "paste", "mousepaste"};
        const QString how = QString::fromLatin1(kHow[window_.pastedInto.contains(key) ? random_.bounded(3) : 0]);
        const bool over = random_.bounded(3) == 0;
        if (!bring(key, before, how + (over ? QStringLiteral("over") : QString()), keys)) return false;
        // Half the time taken back at once.
        if (random_.bounded(2)) {
          if (!check()) return false;
          retype(key, before);
        }
      } else if (pick < 6) {
        // A box as the program left it (the calculation, a record loaded) erased with Backspace.
        QList<qsizetype> filled;
        for (qsizetype key : window_.typedInto)
          if (!model_.changed(key) && !model_.text(key).isEmpty()) filled << key;
        if (filled.isEmpty()) continue;
        const qsizetype key = filled[random_.bounded(int(filled.size()))];
        log_ << QStringLiteral("back %1 %2").arg(control(key)).arg(TextOf(Control(w_, control(key))).size());
        TypingStep(w_, log_.last());
        model_.userLeaves(key, QString());
      } else if (pick < 7) {
        // A change taken back later, whatever came between.
        QList<qsizetype> changed;
        for (qsizetype key : window_.typedInto)
          if (model_.changed(key)) changed << key;
        if (changed.isEmpty()) continue;
        const qsizetype key = changed[random_.bounded(int(changed.size()))];
        retype(key, model_.unchanged(key));
      } else if (pick < 8) {
        log_ << QStringLiteral("Tab");
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : w_, Qt::Key_Tab);
      } else if (pick < 10) {
        const bool first = random_.bounded(2);
        log_ << (first ? QStringLiteral("cmdPrimo") : QStringLiteral("cmdUltimo"));
        ClickCommand(w_, log_.last());
        model_.load(first ? records.first() : records.last());
      } else if (pick < 11) {
        log_ << QStringLiteral("cmdNuovo");
        window_.newRecord();
        if (!check()) return false;
        // Now and then Save comes in the same turn of the event loop as a text pasted or dropped
        // with the mouse, before the program has put in its capitals and its cut.
        if (!window_.pastedInto.isEmpty() && random_.bounded(2)) {
          const qsizetype key = window_.pastedInto[random_.bounded(int(window_.pastedInto.size()))];
          const QString before = model_.text(key);
          const QString keys = window_.keys(key, before, random_);
          static const char* const kHow[] = {"mousepaste", "mousepasteover", "drop"};
          const QString how = QString::fromLatin1(kHow[random_.bounded(3)]);
          if (!keys.isEmpty() && !bring(key, before, how, keys, false)) return false;
        }
        log_ << QStringLiteral("cmdSalva");
        window_.save();
        QStringList saved;
        for (qsizetype i = 0; i < model_.keys().size(); ++i) saved << model_.text(i).trimmed();
        records << saved;
      } else if (pick < 12) {
        log_ << QStringLiteral("btnCancDitta");
        ClickCommand(w_, log_.last());
        model_.clear(window_.cleared);
      } else if (pick < 13) {
        if (!window_.other) continue;
        window_.other(log_);
      } else if (pick < 14) {
        const qsizetype key = random_.bounded(int(model_.keys().size()));
        const QString value = QStringLiteral("w%1").arg(steps);
        log_ << QStringLiteral("another window writes %1=%2").arg(model_.keys()[key].name, value);
        model_.otherWindowWrites(key, value);
        env_.writeFile(QStringLiteral("Velontra.ini"), window_.fileOf(model_.file()));
      } else if (pick < 17) {
        if (!releaseElsewhere()) return false;
        // Half the time a record comes next, which no reshaping owed before it may touch.
        if (random_.bounded(2)) {
          if (!check()) return false;
          const bool first = random_.bounded(2);
          log_ << (first ? QStringLiteral("cmdPrimo") : QStringLiteral("cmdUltimo"));
          ClickCommand(w_, log_.last());
          model_.load(first ? records.first() : records.last());
        }
      } else {
        // A visit with the mouse: into a box and out of it into another, no key.
        const qsizetype into = window_.typedInto[random_.bounded(int(window_.typedInto.size()))];
        const qsizetype out = window_.typedInto[random_.bounded(int(window_.typedInto.size()))];
        log_ << QStringLiteral("a click into %1, then into %2").arg(control(into), control(out));
        ClickInto(Control(w_, control(into)));
        ClickInto(Control(w_, control(out)));
      }
      if (!check()) return false;
    }
    // A third of the time the close comes in the same turn of the event loop as a text pasted or
    // dropped with the mouse, before the program has put in its capitals and its cut.
    if (!window_.pastedInto.isEmpty() && random_.bounded(3) == 0) {
      const qsizetype key = window_.pastedInto[random_.bounded(int(window_.pastedInto.size()))];
      const QString before = model_.text(key);
      const QString keys = window_.keys(key, before, random_);
      static const char* const kHow[] = {"mousepaste", "mousepasteover", "drop"};
      const QString how = QString::fromLatin1(kHow[random_.bounded(3)]);
      if (!keys.isEmpty()) {
        if (!bring(key, before, how, keys, false)) return false;
        log_.last() += QStringLiteral(", the close at once");
      }
    }
    if (end == SequenceEnd::TabFirst) {
      left_.clear();
      entered_.clear();
      log_ << QStringLiteral("Tab, a turn of the event loop");
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : w_, Qt::Key_Tab);
      QCoreApplication::processEvents();
      for (qsizetype i = 0; i < model_.keys().size(); ++i)
        if (moved(left_, i) || moved(entered_, i)) movedByTab_ << i;
      if (!check()) return false;
    }
    // Nothing to write leaves the file alone: not even rewritten with the same bytes.
    const int rewrites = ConfigurationRewritesOf(window_.close);
    if (const bool writes = model_.close(); rewrites != (writes ? 1 : 0))
      return fail(QStringLiteral("the file was rewritten %1 times").arg(rewrites));
    const QByteArray file = env_.readFile(QStringLiteral("Velontra.ini"));
    if (file != window_.fileOf(model_.file()))
      return fail(QStringLiteral("the file holds\n%1\nnot\n%2")
                      .arg(QString::fromLatin1(file), QString::fromLatin1(window_.fileOf(model_.file()))));
    for (const auto& m : env_.ui.messages)
      if (m.kind != MessageKind::Information) return fail(m.text);
    return true;
  }

 private:
  const QString& control(qsizetype key) const { return model_.keys()[key].control; }

  // The user brings the box back to `text` at the end of its text, with Backspace and keys. What
  // the keys leave may differ from a text the program had left there: "fc" typed shows "FC", and
  // letters never reach a box of digits.
  void retype(qsizetype key, const QString& text) {
    for (const QString& step : RetypingSteps(control(key), TextOf(Control(w_, control(key))), text)) {
      log_ << step;
      TypingStep(w_, step);
    }
    model_.userLeaves(key, TextOf(Control(w_, control(key))));
  }

  // The user brings `keys` into the box that showed `before`, the typing step's way ("type",
  // "pasteover", "drop"...), and the model is told what the box then shows once reshaped. Without
  // `settle`, what comes next comes in the same turn of the event loop.
  bool bring(qsizetype key, const QString& before, const QString& how, const QString& keys, bool settle = true) {
    log_ << QStringLiteral("%1 %2 %3").arg(how, control(key), keys);
    Control(w_, control(key))->setFocus();  // leaving a box may rewrite it
    if (!check()) return false;
    if (!TypingStep(w_, log_.last(), settle)) return fail(QStringLiteral("no step ") + how);
    model_.userLeaves(key, window_.shown(key, (how.endsWith(QLatin1String("over")) ? QString() : before) + keys));
    return true;
  }

  bool fail(const QString& what) {
    QTest::qFail(qPrintable(QStringLiteral("seed %1: %2\nsteps: %3").arg(seed_).arg(what, log_.join(QStringLiteral(", ")))),
                 __FILE__, __LINE__);
    return false;
  }
  // The boxes as the model has them. A figure the program wrote anew as the same number is its
  // own reformatting, and so is what a box's exit rule made of its text as the focus left it, or
  // the capitals and the cut that the release of the key that brought the focus put in.
  bool check() {
    for (qsizetype i = 0; i < model_.keys().size(); ++i) {
      QWidget* box = Control(w_, control(i));
      const QString shown = TextOf(box);
      if (shown == model_.text(i)) continue;
      const std::optional<Decimal> a = TextToNumber(shown), b = TextToNumber(model_.text(i));
      const bool reformatted = model_.keys()[i].figure && a && b && *a == *b;
      const bool exit = moved(left_, i) && shown == TextAsLeft(box, model_.text(i));
      const bool released = moved(entered_, i) && shown == window_.shown(i, model_.text(i));
      if (!reformatted && !exit && !released)
        return fail(QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(control(i), shown, model_.text(i)));
      model_.programWrites(i, shown);
    }
    left_.clear();
    entered_.clear();
    return true;
  }

  // Whether the focus left, or entered, the key's box since the last check.
  bool moved(const QList<QPointer<QWidget>>& boxes, qsizetype key) const {
    QWidget* box = Control(w_, control(key));
    for (const QPointer<QWidget>& b : boxes)
      if (b && (b == box || box->isAncestorOf(b))) return true;
    return false;
  }

  // A key pressed at the end of a box and let go only once Tab, Return or a click into another
  // box has moved the focus on, as a fast typist rolls the keys: the release reaches another box
  // and reshapes nothing there.
  bool releaseElsewhere() {
    const qsizetype key = window_.typedInto[random_.bounded(int(window_.typedInto.size()))];
    const QString before = model_.text(key);
    const QString keys = window_.keys(key, before, random_);
    static const char* const kMoves[] = {"Tab", "Return", "a click"};
    const int move = int(random_.bounded(3));
    const qsizetype into = window_.typedInto[random_.bounded(int(window_.typedInto.size()))];
    if (keys.isEmpty() || keys[0].unicode() >= 128 || (move == 2 && into == key)) return true;
    const char letter = char(keys[0].unicode());
    log_ << QStringLiteral("%1 pressed in %2, released after %3%4")
                .arg(QChar(letter), control(key), QString::fromLatin1(kMoves[move]),
                     move == 2 ? QStringLiteral(" into ") + control(into) : QString());
    QWidget* box = Control(w_, control(key));
    box->setFocus();
    if (!check()) return false;
    auto* combo = qobject_cast<QComboBox*>(box);
    if (auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box)) edit->end(false);
    // The key's text is in at its press, reshaped by the time the focus has left the box.
    model_.userLeaves(key, window_.shown(key, before + QChar(letter)));
    ReleaseElsewhere(box, letter, MoveOn(move), Control(w_, control(into)));
    return true;
  }

  quint32 seed_;
  QRandomGenerator random_;
  TestEnv& env_;
  ConfiguredBlockModel& model_;
  const BlockSequenceWindow& window_;
  QWidget* w_ = nullptr;
  QStringList log_;
  QList<QPointer<QWidget>> left_, entered_;
  QMetaObject::Connection focusWatch_;
  QList<qsizetype> movedByTab_;
};

// Whether two runs of one sequence, closed at once and after Tab, left the same file: every key
// alike, a figure as the same number once its box has rounded it. Only a key whose box Tab left
// or entered may hold what the box's exit rule, or the Tab's release, made of a text the program
// had left there (`reshaped`); the user's own text must be alike.
inline bool SameFileEitherEnd(const ConfiguredBlockModel& atOnce, const ConfiguredBlockModel& tabFirst,
                              const QList<qsizetype>& movedByTab,
                              const std::function<QString(qsizetype, const QString&)>& leaves,
                              const std::function<QString(qsizetype, const QString&)>& reshaped) {
  for (qsizetype i = 0; i < atOnce.keys().size(); ++i) {
    const QString a = atOnce.file()[i], b = tabFirst.file()[i];
    if (a == b) continue;
    const std::optional<Decimal> x = TextToNumber(leaves(i, a)), y = TextToNumber(leaves(i, b));
    if (atOnce.keys()[i].figure && x && y && *x == *y) continue;
    if (movedByTab.contains(i) && !atOnce.changed(i) && (b == leaves(i, a) || b == reshaped(i, a))) continue;
    QTest::qFail(qPrintable(QStringLiteral("%1: \"%2\" closed at once, \"%3\" after Tab").arg(atOnce.keys()[i].name, a, b)),
                 __FILE__, __LINE__);
    return false;
  }
  return true;
}

// What a run of a sequence gives: the model as the close left it, and the keys whose boxes the
// closing Tab moved from or into.
using SequenceRun = std::pair<ConfiguredBlockModel, QList<qsizetype>>;

// Runs one seed's sequence twice on the block of `window`, each time from empty boxes as the
// first show finds them: closed at once, and after Tab and a turn of the event loop. Each run
// must leave the file its model gives, and the two the same file (`SameFileEitherEnd`, `shown`
// being what the release of a key makes of a box's text). False when anything failed.
inline bool RunBothEnds(quint32 seed, QWidget* window, const QList<ConfiguredBlockModel::Key>& keys,
                        const std::function<SequenceRun(SequenceEnd)>& run,
                        const std::function<QString(qsizetype, const QString&)>& shown) {
  const auto leaves = [window, &keys](qsizetype key, const QString& text) {
    return TextAsLeft(Control(window, keys[key].control), text);
  };
  std::optional<SequenceRun> ends[2];
  for (const SequenceEnd end : {SequenceEnd::CloseAtOnce, SequenceEnd::TabFirst}) {
    for (const auto& k : keys) SetTextOf(Control(window, k.control), QString());
    ends[int(end)] = run(end);
    if (QTest::currentTestFailed()) return false;
  }
  if (SameFileEitherEnd(ends[0]->first, ends[1]->first, ends[1]->second, leaves, shown)) return true;
  QTest::qFail(qPrintable(QStringLiteral("seed %1").arg(seed)), __FILE__, __LINE__);
  return false;
}
