#include "common/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include "common/Cp1252.h"
#include "common/DataFolder.h"
#include "common/Errors.h"
#include "common/FileFaults.h"
#include "common/TextRoutines.h"
#include "common/WholeFile.h"

namespace {

// The section name of a "[name]" line, or a null text when the line opens no section.
QString sectionOf(const QString& line) {
  const QString t = TrimText(line);
  if (!t.startsWith(u'[')) return {};
  const qsizetype close = t.indexOf(u']');
  return TrimText(t.mid(1, close < 0 ? -1 : close - 1));
}

bool isSection(const QString& line) { return TrimText(line).startsWith(u'['); }

// A text as it may stand inside one line of the file: a line break would end the line and start
// another (a key, or a section of its own), so each CR and LF becomes a blank.
QString OneLine(QString text) {
  text.replace(u'\r', u' ').replace(u'\n', u' ');
  return text;
}

bool keyOf(const QString& line, QString& key, QString& value) {
  const QString t = TrimText(line);
  if (t.startsWith(u';')) return false;
  const qsizetype eq = line.indexOf(u'=');
  if (eq < 0) return false;
  key = TrimText(line.left(eq));
  value = TrimText(line.mid(eq + 1));
  return true;
}

}  // namespace

QStringList IniFile::loadLines() const {
  if (!QFileInfo::exists(path_)) return {};
  QFile f(path_);
  if (FileFaults::shouldFail(path_, FileOp::Open) || !f.open(QIODevice::ReadOnly)) throw AccessError("cannot open " + path_.toStdString());
  const QByteArray bytes = f.readAll();
  if (FileFaults::shouldFail(path_, FileOp::Read) || f.error() != QFileDevice::NoError) throw AccessError("cannot read " + path_.toStdString());
  QString text = NormalizeLineBreaks(Cp1252::decode(bytes));
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

IniFile::Values IniFile::parse(const QStringList& lines) {
  Values values;
  QString section;
  bool counts = false;
  for (const QString& line : lines) {
    if (isSection(line)) {
      // A second section of a name already seen adds nothing: the first one counts.
      section = LowerAZ(sectionOf(line));
      counts = !values.contains(section);
      if (counts) values.insert(section, {});
      continue;
    }
    QString k, v;
    if (!counts || !keyOf(line, k, v)) continue;
    QHash<QString, QString>& keys = values[section];
    k = LowerAZ(k);
    if (!keys.contains(k)) keys.insert(k, v);  // the first key of a name counts
  }
  return values;
}

const IniFile::Values& IniFile::values() const {
  if (!values_) values_ = parse(loadLines());
  return *values_;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
  const Values& all = values();
  const auto s = all.constFind(LowerAZ(TrimText(section)));
  if (s == all.constEnd()) return defaultValue;
  const auto k = s->constFind(LowerAZ(TrimText(key)));
  return k == s->constEnd() ? defaultValue : *k;
}

namespace {
// Sets one key of the lines of a file: in place when the section has it, else after the
// section's last line, else in a new section at the end.
void setKey(QStringList& lines, const QString& section, const QString& key, const QString& value) {
  const QString wantSection = TrimText(section), wantKey = TrimText(key);
  qsizetype sectionLine = -1, insertAt = -1;
  bool done = false;
  for (qsizetype i = 0; i < lines.size() && !done; ++i) {
    if (isSection(lines[i])) {
      if (sectionLine >= 0) break;
      if (EqualsFolded(sectionOf(lines[i]), wantSection)) {
        sectionLine = i;
        insertAt = i + 1;
      }
      continue;
    }
    if (sectionLine < 0) continue;
    QString k, v;
    if (keyOf(lines[i], k, v) && EqualsFolded(k, wantKey)) {
      lines[i] = k + u'=' + value;
      done = true;
    } else if (!TrimText(lines[i]).isEmpty()) {
      insertAt = i + 1;  // new keys go after the section's last line, before blank lines
    }
  }
  if (!done) {
    if (sectionLine >= 0) {
      lines.insert(insertAt, wantKey + u'=' + value);
    } else {
      lines << u'[' + wantSection + u']' << wantKey + u'=' + value;
    }
  }
}
}  // namespace

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  writeStrings(section, {{key, value}});
}

void IniFile::writeStrings(const QString& section, const QList<QPair<QString, QString>>& values) {
  // Read again now: what was written since this object first read the file stays.
  QStringList lines = loadLines();
  for (const auto& [key, value] : values) setKey(lines, OneLine(section), OneLine(key), OneLine(value));
  QByteArray out;
  for (const QString& line : lines) out += Cp1252::encode(line) + "\r\n";

  WholeFile::replace(path_, out);
  values_ = parse(lines);
}

IniFile ConfigurationFile() { return IniFile(DataFolder::file(QStringLiteral("Velontra.ini"))); }
