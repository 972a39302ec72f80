#pragma once
// What a printout put on paper, read back from its PDF with poppler's tools.
#include <QList>
#include <QString>
#include <QStringList>

class QImage;

// The standard output of a command-line tool run to its end.
QString ToolOutput(const QString& program, const QStringList& args);

// The text of a PDF, laid out as on the page; pages are separated by form feeds.
QString PdfLayoutText(const QString& file);

// One printed word with the top-left corner of its box, in points, its right and bottom edges and
// its page, counted from 1.
struct PdfWord {
  double x;
  double y;
  QString text;
  double right = 0;
  double bottom = 0;
  int page = 0;
};

// Every word of a PDF, in the order the file gives them, entities decoded.
QList<PdfWord> PdfWords(const QString& file);

// The first page of a PDF as a picture of `dpi` dots per inch.
QImage PdfPageImage(const QString& file, int dpi);
// How many pages a PDF holds; 0 when it cannot be read.
int PdfPageCount(const QString& file);
// True when a dark pixel (grey below the middle) lies within `radius` pixels of (x, y).
bool DarkNear(const QImage& image, double x, double y, int radius);
