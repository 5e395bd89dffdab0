// The header beside screen_flow_samples.cpp: a static member coroutine holds no screen.
class StockScreen : public AppScreen {
    static QCoro::Task<QJsonObject> _fetch(BusinessController& c, QString id);
    QCoro::Task<void> _save(TabroCallTicket& ticket);
};
