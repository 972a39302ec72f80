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

QStringList IniFile::loadLines(bool& exists) const {
  exists = QFileInfo::exists(path_);
  if (!exists) return {};
  QFile f(path_);
  if (FileFaults::shouldFail(path_, FileOp::Open) || !f.open(QIODevice::ReadOnly)) throw AccessError("cannot open " + path_.toStdString());
  const QByteArray bytes = f.readAll();
  if (FileFaults::shouldFail(path_, FileOp::Read) || f.error() != QFileDevice::NoError) throw AccessError("cannot read " + path_.toStdString());
  QString text = NormalizeLineBreaks(Cp1252::decode(bytes));
  QStringList lines = text.split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
  bool exists = false;
  const QStringList lines = loadLines(exists);
  bool inSection = false;
  for (const QString& line : lines) {
    if (isSection(line)) {
      // The first section of that name is the one that counts.
      if (inSection) break;
      inSection = EqualsFolded(sectionOf(line), TrimText(section));
      continue;
    }
    QString k, v;
    if (inSection && keyOf(line, k, v) && EqualsFolded(k, TrimText(key))) return v;
  }
  return defaultValue;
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
  bool exists = false;
  QStringList lines = loadLines(exists);
  for (const auto& [key, value] : values) setKey(lines, section, key, value);
  QByteArray out;
  for (const QString& line : lines) out += Cp1252::encode(line) + "\r\n";

  WholeFile::replace(path_, out);
}

IniFile ConfigurationFile() { return IniFile(DataFolder::file(QStringLiteral("Velontra.ini"))); }
