#pragma once
// The frame of a drawn one-page form in a picture of its printed page, and the form's places
// (in its unit u) as pixels of the picture or points of the PDF.
#include <QImage>
#include <QPointF>
#include <optional>

// The page frame in a picture of the page: the centres of its four strokes, in pixels.
struct PageFrame {
  double left = 0, top = 0, right = 0, bottom = 0;
  double u() const { return (right - left) / 179; }
  // A place of the form, in u, as a pixel of the picture.
  QPointF pixel(double x, double y) const { return {left + (x - 10) * u(), top + (y - 10) * u()}; }
  // A point of the PDF, in points, as a place of the form in u, for a picture of `dpi`.
  QPointF place(double xPt, double yPt, int dpi) const {
    return {10 + (xPt * dpi / 72 - left) / u(), 10 + (yPt * dpi / 72 - top) / u()};
  }
};

// The centre of the first dark stroke met going from `from` by `step`.
inline std::optional<double> StrokeCentre(const QImage& image, QPoint from, QPoint step) {
  QPoint p = from;
  while (image.valid(p) && qGray(image.pixel(p)) >= 128) p += step;
  if (!image.valid(p)) return {};
  const QPoint start = p;
  while (image.valid(p) && qGray(image.pixel(p)) < 128) p += step;
  const QPoint end = p - step;
  return step.x() ? (start.x() + end.x()) / 2.0 : (start.y() + end.y()) / 2.0;
}

// Nothing of the form lies outside its frame on the left, above or below it, nor right of it
// along its top; each edge is the first stroke met from outside.
inline std::optional<PageFrame> FindFrame(const QImage& image) {
  const auto left = StrokeCentre(image, {0, image.height() / 2}, {1, 0});
  if (!left) return {};
  const int inside = qRound(*left) + 6;
  const auto top = StrokeCentre(image, {inside, 0}, {0, 1});
  const auto bottom = StrokeCentre(image, {inside, image.height() - 1}, {0, -1});
  if (!top || !bottom) return {};
  const auto right = StrokeCentre(image, {image.width() - 1, qRound(*top) + 6}, {-1, 0});
  if (!right) return {};
  return PageFrame{*left, *top, *right, *bottom};
}
