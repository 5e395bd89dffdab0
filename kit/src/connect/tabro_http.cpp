#include "connect/tabro_http.h"

#include "connect/pinned_client_io.h"

QCoro::Task<TabroHttpAnswer> tabroFetch(TabroPinnedClient* client, TabroHttpRequest request) {
    if (!client || !request.url.isValid())
        co_return TabroHttpAnswer{.unsent = true};
    // The caller may outlive the client: a client gone mid-exchange answers as cancelled.
    co_return co_await client->fetch(std::move(request), TabroPinnedClient::WhenGone::answered);
}
