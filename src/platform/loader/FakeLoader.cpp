/*
 * Serves scripted answers from maps keyed by path or URL. readBytes goes through readText and that
 * through httpGet, so files and URLs share one set of contents, failures and counts. The outcome
 * is settled when the request is made and only its delivery waits in the queue, so a later set()
 * does not alter an answer already posted.
 */
#include "platform/loader/FakeLoader.h"

#include <utility>

#include "platform/loader/AssetPath.h"

namespace platform {

void FakeLoader::set(const std::string& pathOrUrl, std::string content) {
    _contents[pathOrUrl] = std::move(content);
}

// Replaces what is left of an earlier count rather than adding to it; 0 cancels the failures.
void FakeLoader::failNext(const std::string& pathOrUrl, int times) {
    _failuresLeft[pathOrUrl] = times;
}

int FakeLoader::requestCount(const std::string& pathOrUrl) const {
    const auto found = _requests.find(pathOrUrl);
    return found == _requests.end() ? 0 : found->second;
}

void FakeLoader::readBytes(const std::string& path, BytesHandler onLoaded, ErrorHandler onError) {
    readText(
        path,
        [onLoaded = std::move(onLoaded)](std::string text) {
            if (onLoaded) onLoaded(std::vector<std::uint8_t>(text.begin(), text.end()));
        },
        std::move(onError));
}

void FakeLoader::readText(const std::string& path, TextHandler onLoaded, ErrorHandler onError) {
    std::string whyNot;
    // A refused path never reaches answer(), so it is not counted and uses up no scripted failure.
    if (!resolveAssetPath({}, path, whyNot)) return fail(whyNot, std::move(onError));
    httpGet(path, 0, std::move(onLoaded), std::move(onError));
}

void FakeLoader::httpGet(const std::string& url, int, TextHandler onLoaded, ErrorHandler onError) {
    std::string content;
    // On failure `content` holds the error message instead of a body.
    if (!answer(url, content)) return fail(content, std::move(onError));
    _queue.post([onLoaded = std::move(onLoaded), content = std::move(content)]() mutable {
        if (onLoaded) onLoaded(std::move(content));
    });
}

bool FakeLoader::answer(const std::string& pathOrUrl, std::string& contentOrError) {
    ++_requests[pathOrUrl];
    // After failNext("a", 2) the first two requests of "a" count down 2, 1, 0 and fail; the third
    // goes on to the content.
    if (auto failures = _failuresLeft.find(pathOrUrl);
        failures != _failuresLeft.end() && failures->second > 0) {
        --failures->second;
        contentOrError = "scripted failure of " + pathOrUrl;
        return false;
    }
    const auto found = _contents.find(pathOrUrl);
    if (found == _contents.end()) {
        contentOrError = "cannot read " + pathOrUrl + ": no such file";
        return false;
    }
    contentOrError = found->second;
    return true;
}

void FakeLoader::fail(std::string message, ErrorHandler onError) {
    _queue.post([onError = std::move(onError), message = std::move(message)] {
        if (onError) onError(message);
    });
}

}  // namespace platform
