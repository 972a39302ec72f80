/*
 * Runs poppler's command-line tools through ToolOutput and turns what they print into words with
 * their boxes, a page picture or a page count. DarkNear then looks for ink on such a picture. Each
 * reader waits for its tool to end and reads only standard output, so a tool that cannot start
 * yields empty text and a page count of 0.
 */
#include "tests/support/PdfText.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

QString ToolOutput(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString PdfLayoutText(const QString& file) { return ToolOutput("pdftotext", {"-layout", file, "-"}); }

QList<PdfWord> PdfWords(const QString& file) {
  // Matches either a page tag, which captures nothing, or a word with its box and text; in the
  // -bbox output a page's words follow its page tag.
  static const QRegularExpression item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  QList<PdfWord> words;
  int page = 0;
  const QString html = ToolOutput("pdftotext", {"-bbox", file, "-"});
  for (auto it = item.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    // A page tag has no first capture and only moves the count on, so the first page's words get
    // page 1.
    if (m.capturedStart(1) < 0) {
      ++page;
      continue;
    }
    QString text = m.captured(5);
    text.replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    // The fonts' ligatures (fi, fl...) read back as their letters.
    for (qsizetype i = text.size() - 1; i >= 0; --i)
      if (text[i].unicode() >= 0xFB00 && text[i].unicode() <= 0xFB06)
        text.replace(i, 1, QString(text[i]).normalized(QString::NormalizationForm_KC));
    words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), text, m.captured(3).toDouble(),
                  m.captured(4).toDouble(), page});
  }
  return words;
}

QImage PdfPageImage(const QString& file, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.path() + QStringLiteral("/page");
  // With -singlefile, only the first page is written, to prefix.png, with no page number in the
  // name.
  ToolOutput("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", file, prefix});
  return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int PdfPageCount(const QString& file) {
  static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
  return pages.match(ToolOutput("pdfinfo", {file})).captured(1).toInt();
}

bool DarkNear(const QImage& image, double x, double y, int radius) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p(qRound(x) + dx, qRound(y) + dy);
      if (image.valid(p) && qGray(image.pixel(p)) < 128) return true;
    }
  return false;
}
