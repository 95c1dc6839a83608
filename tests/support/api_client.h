/*
 * Sends requests to the server as one user, sealing the forms and opening the replies, and blocks
 * until each is answered. A request is built by Request or UploadRequest, sent by Send and turned
 * into a Reply by Read. Until Adopt has stored a login's token, Key() falls back on the key for
 * the time before login, so the login itself travels under that. A refusal is an ordinary Reply
 * that throws only when its payload is asked for, whereas a lost connection throws at once.
 */
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "platform/http/http_client.h"
#include "protocol/envelope.h"
#include "protocol/settings.h"
#include "protocol/url.h"

/// One user of the REST API, without the game around it. Paths are below "/api/".
struct ApiClient {
    using Json = engine::json::Value;
    using Form = engine::json::Object;

    // Counts as refused until it is filled in, so a Reply that was never assigned can't pass for a
    // success.
    struct Reply {
        int status = 0;
        bool error = true;
        std::string message;
        Json payload;

        /// A member of the payload. Throws if the request was refused.
        Json operator[](std::string_view key) const { return Ok()[key]; }

        // The reference points into this reply. On a temporary, as in `Post(path).Ok()`, copy the
        // result before the statement ends; operator[] already returns a copy.
        const Json& Ok() const {
            if (error) throw std::runtime_error("refused: " + message);
            return payload;
        }
    };

    std::string serverUrl;
    std::string token;  ///< Empty before login.
    std::string userId;
    protocol::Settings settings = protocol::Settings::Load();

    static ApiClient Guest(std::string serverUrl, const std::string& device) {
        ApiClient client{.serverUrl = std::move(serverUrl)};
        client.Adopt(client.Post("v1/guest/login", {{"device_id", device}}));
        return client;
    }

    /// Registers that address, and signs in with the code from the server's data folder.
    static ApiClient Member(std::string serverUrl, const std::string& email,
                            const std::filesystem::path& serverFolder) {
        ApiClient client{.serverUrl = std::move(serverUrl)};
        client.PostForMail("v1/user/normal/register", {{"email", email}}).Ok();
        client.PostForMail("v1/user/email_otp", {{"email", email}}).Ok();
        // The code is fetched while the form is being built, so the mail must lie in the outbox by
        // the time the email_otp request has returned.
        client.Adopt(client.Post("v1/user/login",
                                 {{"email", email}, {"otp", TakeMailedCode(serverFolder)}}));
        return client;
    }

    /// Reads and removes the only mail in the server's outbox.
    static std::string TakeMailedCode(const std::filesystem::path& serverFolder) {
        constexpr std::string_view kLead = "code is ";
        for (const auto& mail : std::filesystem::directory_iterator(serverFolder / "outbox")) {
            const std::string text = engine::files::Read(mail).value();
            // Removed before it is searched, so a mail without a code goes too and a later call
            // can't pick up an old one.
            std::filesystem::remove(mail);
            // Takes the six characters behind the lead: "Your code is 123456." gives "123456".
            if (const size_t at = text.find(kLead); at != std::string::npos)
                return text.substr(at + kLead.size(), 6);
        }
        throw std::runtime_error("no code was mailed");
    }

    // Throws on a refused login before either member has changed, so Guest and Member never return
    // a client that isn't signed in.
    void Adopt(const Reply& login) {
        token = login["auth_token"].AsString();
        userId = login["user_id"].AsString();
    }

    // Worked out anew on each call, so requests and replies go over to the token's key as soon as
    // Adopt has stored it.
    std::string Key() const {
        return protocol::KeyFromToken(token, settings.tokenKeyOffset)
            .value_or(settings.beforeLoginKey);
    }

    // `path` has no leading slash: "v1/user/find" becomes serverUrl + "/api/v1/user/find". The
    // Authorization header is sent before login too, with nothing after "Bearer ".
    platform::HttpRequest Request(std::string method, const std::string& path,
                                  std::string body = {}) const {
        return {.method = std::move(method),
                .url = serverUrl + "/api/" + path,
                .headers = {{"Authorization", "Bearer " + token}},
                .body = std::move(body)};
    }

    std::string Body(const Form& form) const {
        return "data=" + protocol::SealEnvelope(Json(form).Dump(), Key());
    }

    // Two keys are at work: the game's id is sealed with the user's key, the score with the
    // game_key from the ticket.
    platform::HttpRequest UploadRequest(const std::string& potId, const Json& ticket,
                                        const Form& form) const {
        return Request(
            "POST", "v2/pots/" + potId + "/updatescore",
            "game_id=" + protocol::SealEnvelope(ticket["game_id"].AsString(), Key()) + "&data=" +
                protocol::SealEnvelope(Json(form).Dump(), ticket["game_key"].AsString()));
    }

    // Opens a sealed payload with the key this client has now, and takes "response" as it stands
    // when there is no sealed one. A payload that the key doesn't open throws, even if the status
    // was a success.
    Reply Read(const platform::HttpResponse& response) const {
        if (response.IsConnectionError()) throw std::runtime_error(response.connectionError);
        const Json envelope = engine::json::Parse(response.body);
        const Json& sealed = envelope["encryptedResponse"];
        return {response.status, envelope["error"].AsBool(), envelope["message"].ToText(),
                sealed.IsNull() ? envelope["response"]
                                : engine::json::Parse(
                                      protocol::OpenEnvelope(sealed.AsString(), Key()).value())};
    }

    Reply Send(platform::HttpRequest request) const {
        return Read(platform::HttpClient::SendBlocking(std::move(request)));
    }

    Reply Get(const std::string& path) const { return Send(Request("GET", path)); }

    Reply Post(const std::string& path, const Form& form = {}) const {
        return Send(Request("POST", path, Body(form)));
    }

    /// A request that has the server send a mail. The server sends only so many a minute to one
    /// address, and every test member comes from the loopback's: a test that makes more waits for
    /// the next minute, as a person told so would.
    Reply PostForMail(const std::string& path, const Form& form) const {
        constexpr std::string_view kTooMany = "Too many codes asked for. Please wait a minute.";
        Reply reply = Post(path, form);
        // Waits twice at most, so the form is posted up to three times. Any other refusal is
        // returned at once, and the message has to match the server's to the letter.
        for (int waits = 0; reply.error && reply.message == kTooMany && waits < 2; ++waits) {
            const auto now = std::chrono::system_clock::now();
            // Sleeps until one second into the next minute: at 12:00:40 that is 20 seconds and 1
            // more.
            std::this_thread::sleep_for(std::chrono::ceil<std::chrono::minutes>(now) - now +
                                        std::chrono::seconds(1));
            reply = Post(path, form);
        }
        return reply;
    }

    Reply Put(const std::string& path, const Form& form = {}) const {
        return Send(Request("PUT", path, Body(form)));
    }

    // The game's key seals only the score; the reply is opened with the user's own key, like that
    // of any other request.
    Reply Upload(const std::string& potId, const Json& ticket, const Form& form) const {
        return Send(UploadRequest(potId, ticket, form));
    }
};
