#include "tests/support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>

QString ToolOutput(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString PdfLayoutText(const QString& file) { return ToolOutput("pdftotext", {"-layout", file, "-"}); }

QList<PdfWord> PdfWords(const QString& file) {
  static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
  QList<PdfWord> words;
  const QString html = ToolOutput("pdftotext", {"-bbox", file, "-"});
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    QString text = m.captured(3);
    text.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), text});
  }
  return words;
}
