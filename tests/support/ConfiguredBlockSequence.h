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
#include <QRandomGenerator>
#include <QTest>
#include <functional>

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

// Closes the window with Esci ("cmdEsci") or from its frame; how many times that rewrote the
// configuration file.
inline int RewritesOfClose(QWidget* window, const QString& close) {
  return ConfigurationRewritesOf([window, close] {
    if (close == QLatin1String("cmdEsci"))
      ClickCommand(window, close);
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
  QTest::addColumn<QString>("close");
  QTest::addColumn<QByteArray>("meanwhile");
  QTest::addColumn<QByteArray>("written");
  const auto with = [](const QByteArray& ini, const QByteArray& line) { return line.isEmpty() ? ini : WithIniLine(ini, line); };
  for (const QString& close : {QStringLiteral("cmdEsci"), QStringLiteral("the window's close")})
    for (const ImmediateCloseCase& c : cases) {
      for (const bool other : {true, false}) {
        const QByteArray meanwhile = other ? WithIniLine(file, c.other) : file;
        QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QString::fromUtf8(c.name), other ? "another window's key" : "no other window", close)))
            << true << c.steps << close << meanwhile << with(meanwhile, c.written);
      }
      if (!c.written.isEmpty())
        QTest::newRow(qPrintable(QStringLiteral("%1 after a show that read the file, %2").arg(QString::fromUtf8(c.name), close)))
            << false << c.steps << close << file << with(file, c.written);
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
  std::function<void()> newAndSave;  // a new record made and saved, the program's writes told the model
  qsizetype cleared;                 // the keys the clearing button empties
  // A step of the window's own, logged, the program's writes told the model.
  std::function<void(QStringList& log)> other = nullptr;
};

class BlockSequence {
 public:
  BlockSequence(quint32 seed, TestEnv& env, ConfiguredBlockModel& model, const BlockSequenceWindow& window)
      : seed_(seed), random_(seed), env_(env), model_(model), window_(window) {}

  // Runs the sequence from what the archive holds; false when it failed.
  bool run(QList<QStringList> records) {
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
      const int pick = int(random_.bounded(15));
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
        log_ << QStringLiteral("cmdNuovo, cmdSalva");
        window_.newAndSave();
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
      } else {
        const qsizetype key = random_.bounded(int(model_.keys().size()));
        const QString value = QStringLiteral("w%1").arg(steps);
        log_ << QStringLiteral("another window writes %1=%2").arg(model_.keys()[key].name, value);
        model_.otherWindowWrites(key, value);
        env_.writeFile(QStringLiteral("Velontra.ini"), window_.fileOf(model_.file()));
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

  // The user brings the box back to `text` at the end of its text, with Backspace and keys.
  void retype(qsizetype key, const QString& text) {
    for (const QString& step : RetypingSteps(control(key), TextOf(Control(w_, control(key))), text)) {
      log_ << step;
      TypingStep(w_, step);
    }
    model_.userLeaves(key, text);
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
  // The boxes as the model has them; a figure the program wrote anew as the same number is its
  // own reformatting.
  bool check() {
    for (qsizetype i = 0; i < model_.keys().size(); ++i) {
      const QString shown = TextOf(Control(w_, control(i)));
      if (shown == model_.text(i)) continue;
      const std::optional<Decimal> a = TextToNumber(shown), b = TextToNumber(model_.text(i));
      if (!model_.keys()[i].figure || !a || !b || *a != *b)
        return fail(QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(control(i), shown, model_.text(i)));
      model_.programWrites(i, shown);
    }
    return true;
  }

  quint32 seed_;
  QRandomGenerator random_;
  TestEnv& env_;
  ConfiguredBlockModel& model_;
  const BlockSequenceWindow& window_;
  QWidget* w_ = nullptr;
  QStringList log_;
};
