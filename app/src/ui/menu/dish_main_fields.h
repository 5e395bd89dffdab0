#pragma once
// The dish card's main fields: the names and descriptions in both languages, the category and
// the production place with their help and errors, and the "new" mark with its last day.

#include "ui/menu/dish_card_part.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class MenuTextField;
class QComboBox;
class QLabel;

class DishMainFields : public QWidget {
    Q_OBJECT
public:
    struct Params {
        DishCardLink link;
        // The category, place and mark are chosen into it; the texts stay in the fields.
        DishDraft* draft = nullptr;
        // After each edit.
        std::function<void()> onChanged;
    };
    DishMainFields(Params params, QWidget* parent);

    void retranslate();
    // The choices from the snapshot, the draft's ones chosen.
    void fillChoices();
    // Editable or not, the errors, the choices when the draft's category is not the one shown,
    // and the mark.
    void redraw(bool canEdit);
    // The draft with the fields' texts.
    DishDraft typed(const DishDraft& draft) const;
    // The draft's texts into the fields; quietly: no edit is reported.
    void showTexts(const DishDraft& draft, bool quietly);
    QString name() const;
    QString nameKk() const;
    void focusName();
    void clearErrors();
    void showNameError(const QString& text);
    void showStationMissing();

private:
    // The choices' titles, help and the "no kitchen" entry in the language in force.
    void wordChoices();
    void rebuildNewMark();
    QCoro::Task<void> pickNewUntil();
    DishDraft& draft() const { return *_p.draft; }

    Params _p;
    MenuTextField* _name;
    MenuTextField* _nameKk;
    MenuTextField* _description;
    MenuTextField* _descriptionKk;
    QComboBox* _category = nullptr;
    QComboBox* _station = nullptr;
    QLabel* _categoryHelp = nullptr;
    QLabel* _stationError = nullptr;
    QWidget* _newMarkHolder = nullptr;
    std::optional<QString> _nameError;
    bool _stationMissing = false;
};
