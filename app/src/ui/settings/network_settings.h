#pragma once
// The settings section: its table of contents in seven headed groups, each page listed only for
// the users whose rights it needs, and the screen that shows it.

#include "ui/common/contents.h"

#include <QWidget>

#include <optional>
#include <vector>

class BusinessController;
class SectionContents;

// Made anew on every call, so rights and language show at the next build.
std::vector<ContentsGroup> networkSettingsContents(const QWidget* context, BusinessController& controller);

class NetworkSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit NetworkSettingsScreen(BusinessController& controller, QWidget* parent = nullptr);
    SectionContents* contents() const { return _contents; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();

    BusinessController& _controller;
    std::optional<QString> _initial;
    QStringList _listed;
    SectionContents* _contents = nullptr;
};
