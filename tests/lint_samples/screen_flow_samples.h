// The header beside screen_flow_samples.cpp: a static member coroutine holds no screen, unless
// it takes a widget.
class StockScreen : public AppScreen {
    static QCoro::Task<QJsonObject> _fetch(BusinessController& c, QString id);
    static QCoro::Task<void> _fetchInto(QWidget* page, BusinessController& c, QString id);
    QCoro::Task<void> _save(TabroCallTicket& ticket);
};
