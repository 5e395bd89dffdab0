#pragma once
// The user's arrangement of the sections: folded groups, pinned and hidden sections, and the
// editor that arranges them all (a strip with its help in the wide layout, a sheet on the phone).

#include "ui/shell/workplace.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class BoundTexts;
class BusinessController;
class QPoint;
class QWidget;
class TabroButton;
struct TabroNavLayout;

class HomeNavArrangement {
public:
    // Sections gives every section the screen offers now.
    HomeNavArrangement(QWidget* screen, BusinessController& controller,
                       std::function<QList<BusinessSection>()> sections);

    QSet<QString> folded() const;
    void fold(const QString& group) const;
    // Pin and hide for a grouped section among those arranged.
    void sectionMenu(const QList<BusinessSection>& arranged, const QString& id, const QPoint& global) const;
    // The wide layout's editor; done leaves the editing.
    QWidget* editStrip(const QList<BusinessSection>& all, const std::function<void()>& done) const;
    // The strip's editor shows the sections given, in the arrangement stored now.
    void showIn(QWidget* strip, const QList<BusinessSection>& all) const;
    QWidget* editHelp() const;
    // The phone's editor sheet; it follows every change of the central state while it is open.
    void editOnPhone() const;

private:
    TabroNavLayout layout(const QList<BusinessSection>& all) const;
    void store(const TabroNavLayout& layout) const;
    // "Reset menu", in the strip and on the phone alike.
    TabroButton* resetButton(BoundTexts& texts) const;

    QWidget* _screen;
    BusinessController& _controller;
    std::function<QList<BusinessSection>()> _sections;
};
