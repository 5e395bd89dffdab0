#pragma once
// How the recipe block looks: its section made from what the block has loaded and the lines
// as typed, and the approval's two dialogs. The view keeps nothing: each draw makes the
// section again, and every press goes to the block through a callback.

#include "ui/common/bound_texts.h"
#include "ui/menu/recipe_workflow.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class NumField;
class RecipeLines;
class QWidget;

// What a draw shows.
struct RecipeViewParams {
    const RecipeState& state;
    const RecipeLines& lines;
    QString subjectId;
    QString title;
    TextOf titleOf;
    QList<RecipeReviewFlag> flags;
    QWidget* sizeSwitch = nullptr;
    bool mainActions = true;
    bool canEdit = false;
    bool canApprove = false;
    bool busy = false;
    // The lines as a table with a head.
    bool wide = true;
    bool showVersions = false;
    bool showAllChanges = false;
    // "Acts in the network", in the city or in the branch named.
    std::function<QString(const RecipeVersion&)> levelText;
};

// Where the presses of a draw go.
struct RecipeViewCalls {
    std::function<void(const QString& versionId)> choose;
    std::function<void(const RecipeVersion& version)> openVersion;
    std::function<void(RecipeStep)> step;
    std::function<void()> create;
    std::function<void()> compare;
    std::function<void()> toggleVersions;
    std::function<void()> toggleChanges;
    std::function<void(const RecipeReviewFlag& flag)> resolveFlag;
    std::function<void(const QString& itemId)> removeLine;
    std::function<void(const QString& itemId, bool gross, const QString& text)> typeLine;
    // A line's field was committed; the generation of the lines it was made for.
    std::function<void(const QString& itemId, quint64 generation)> commitLine;
    std::function<void(bool gross, const QString& text)> typePending;
    std::function<void()> addPending;
    std::function<void()> cancelPending;
    // The block's item picker, moved into the new section.
    std::function<QWidget*()> picker;
};

// The section, and the added line's gross field when there is one (the focus goes there).
struct RecipeDrawn {
    QWidget* section = nullptr;
    QPointer<NumField> pendingGross{};
};
RecipeDrawn drawRecipe(QWidget* owner, const RecipeViewParams& params, const RecipeViewCalls& calls);

// Asks the approval's day, reason and whether the dish goes on sale too; none when the user
// went back.
struct ApproveAsk {
    QString versionNo;
    QString reason;
    QDate today;
    std::optional<QDate> activeStart;
    bool canSell = false;
    bool required = true;
};
// What the user answered; named apart from the waiting decisions of the money section.
struct RecipeApprovalAnswer {
    QString reason;
    std::optional<QDate> day;
    bool sell = false;
};
QCoro::Task<std::optional<RecipeApprovalAnswer>> askApproval(QWidget* context, ApproveAsk ask);
// Asks whether an approval from a past day recalculates the sales since then: true, false, or
// none when the user went back.
QCoro::Task<std::optional<bool>> askRecalc(QWidget* context, RecipeRecalcPreview preview, QString day);
