#pragma once
// What a printout put on paper, read back from its PDF with poppler's tools.
#include <QList>
#include <QString>
#include <QStringList>

// The standard output of a command-line tool run to its end.
QString ToolOutput(const QString& program, const QStringList& args);

// The text of a PDF, laid out as on the page; pages are separated by form feeds.
QString PdfLayoutText(const QString& file);

// One printed word with the top-left corner of its box, in points.
struct PdfWord {
  double x;
  double y;
  QString text;
};

// Every word of a PDF, in the order the file gives them, entities decoded.
QList<PdfWord> PdfWords(const QString& file);
