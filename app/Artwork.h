#pragma once
// The pictures the shell draws itself: caption images, logos, the site banner and the
// copyright mark. Text pictures are drawn with the program's fonts at the sizes of their
// controls, so they stay sharp; icons come from the shipped pictures.
#include <QPixmap>
#include <QSize>

namespace Artwork {
// The caption under a section picture of the main menu (180 × 36).
QPixmap SectionCaption(const QString& text);
// "Velontra Pro" beside the product's sun, for title areas.
QPixmap ProductLogo(const QSize& size);
// The line under the main menu's title.
QPixmap Subtitle(const QSize& size);
// The main menu's banner inviting to the maker's web site.
QPixmap SiteBanner(const QSize& size);
QPixmap CopyrightMark(const QSize& size);
// The large picture of the splash window.
QPixmap SplashPicture(const QSize& size);
// The about window's notice: version, maker and the terms of use.
QPixmap AboutNotice(const QSize& size);
}  // namespace Artwork
