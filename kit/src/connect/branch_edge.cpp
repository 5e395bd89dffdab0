#include "connect/branch_edge.h"

std::optional<BranchEdge> BranchEdge::fromCore(const QJsonValue&) { return std::nullopt; }
QJsonObject BranchEdge::toJson() const { return {}; }
QString BranchEdge::status() const { return {}; }
QCoro::Task<std::optional<BranchEdge>> BranchEdgeBook::of(QString, QString) { co_return std::nullopt; }
QCoro::Task<void> BranchEdgeBook::keep(QString, QString, std::optional<BranchEdge>) { co_return; }
QCoro::Task<void> BranchEdgeBook::forget() { co_return; }

BranchEdgeRoute::BranchEdgeRoute(Params params, QObject* parent) : QObject(parent), _p(std::move(params)) {}
BranchEdgeRoute::~BranchEdgeRoute() = default;
QCoro::Task<void> BranchEdgeRoute::useBranch(QString, std::optional<QString>) { co_return; }
QCoro::Task<bool> BranchEdgeRoute::silent() { co_return false; }
void BranchEdgeRoute::reset() {}
void BranchEdgeRoute::dispose() {}
bool BranchEdgeRoute::onEdge() const { return false; }
bool BranchEdgeRoute::edgeAlone() const { return false; }
