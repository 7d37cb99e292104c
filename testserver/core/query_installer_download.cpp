/*
 * Builds the handler for the agent's installer download. Every copy of the returned function
 * shares one InstallerDownload through a shared pointer, so the delay count and the generated
 * package persist across requests. A start_download request is answered with {"delay": 1} as many
 * times as the options allow, then with the package version and a file region covering the whole
 * package, after which the count starts over. The package is the configured file or, without one,
 * a patterned file written once into a fresh temporary directory that goes away with the shared
 * state. finish_download and finish_update are answered without adding anything, and other
 * subactions get an error.
 */
#include "testserver/core/query_installer_download.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace testserver {
namespace {

constexpr int kUnknownSubactionCode = 1;
// The generated package repeats this pattern of byte values.
constexpr unsigned kPatternPeriod = 251;

// The package file and the count of delays of one handler.
class InstallerDownload {
 public:
  explicit InstallerDownload(const InstallerDownloadOptions& options) : m_options(options) {}
  // Runs when the last copy of the handler releases the state. The error_code overload keeps a
  // failed removal from throwing out of the destructor.
  ~InstallerDownload() {
    if (!m_builtin_dir.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(m_builtin_dir, ec);
    }
  }
  InstallerDownload(const InstallerDownload&) = delete;
  InstallerDownload& operator=(const InstallerDownload&) = delete;

  HandlerResult handle(ActionContext& ctx) {
    const std::string subaction = ctx.request["subaction"].asString();
    if (subaction == "finish_download" || subaction == "finish_update") return HandlerResult::kAnswer;
    if (subaction != "start_download") {
      ctx.answer["error"]["code"] = kUnknownSubactionCode;
      ctx.answer["error"]["reason"] = "unknown subaction";
      return HandlerResult::kAnswer;
    }
    std::string package;
    {
      std::lock_guard<std::mutex> guard(m_lock);
      // The counter is read and reset under the lock, so concurrent downloads share one count.
      // With delays = 2, the first two start_download calls get a delay and the third gets the
      // package and resets the count to 0, so a fourth is delayed again.
      if (m_delays_given < m_options.delays) {
        ++m_delays_given;
        ctx.answer["delay"] = 1;
        return HandlerResult::kAnswer;
      }
      m_delays_given = 0;
      package = packageLocked();
    }
    // stat runs outside the lock, so the region's length is the file's size at this moment. A
    // missing file is reported like a package that was never built.
    struct stat st;
    if (package.empty() || stat(package.c_str(), &st) != 0) {
      ctx.answer["error"]["code"] = kUnknownSubactionCode;
      ctx.answer["error"]["reason"] = "no installer package";
      return HandlerResult::kAnswer;
    }
    PObject& version = ctx.answer["server"]["package_version"];
    version["major"] = m_options.major;
    version["minor"] = m_options.minor;
    version["mini"] = m_options.mini;
    version["build"] = m_options.build;
    // The answer carries the path and the range from offset 0 through st_size, not the bytes
    // themselves.
    PObject::binary_type region;
    region.path = package;
    region.offset = 0;
    region.length = static_cast<uint64_t>(st.st_size);
    ctx.answer["file"]["data"] = region;
    return HandlerResult::kAnswer;
  }

 private:
  // Called with m_lock held. The configured file wins over the generated one, and an empty result
  // means there is no package.
  std::string packageLocked() {
    if (!m_options.package_file.empty()) return m_options.package_file;
    if (m_builtin_file.empty()) makeBuiltinLocked();
    return m_builtin_file;
  }

  void makeBuiltinLocked() {
    // mkdtemp replaces the XXXXXX in the string in place, which is why the writable data() of the
    // std::string is passed. On failure nothing is recorded and the package stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "testserver-package-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    m_builtin_dir = pattern;
    const std::string file = m_builtin_dir + "/package.msi";
    std::ofstream out(file, std::ios::binary);
    // Byte i holds i % 251, so bytes 0 to 250 hold 0 to 250 and byte 251 starts again at 0.
    for (size_t i = 0; i < InstallerDownloadOptions::kBuiltinPackageBytes; ++i) {
      out.put(static_cast<char>(i % kPatternPeriod));
    }
    // The path is recorded only when the stream reports no error after writing.
    if (out.good()) m_builtin_file = file;
  }

  const InstallerDownloadOptions m_options;
  std::mutex m_lock;
  uint32_t m_delays_given = 0;
  std::string m_builtin_dir;
  std::string m_builtin_file;
};

}  // namespace

// Each call makes a separate state, so two handlers built here count delays and generate packages
// independently.
ActionHandler installerDownloadHandler(const InstallerDownloadOptions& options) {
  auto state = std::make_shared<InstallerDownload>(options);
  return [state](ActionContext& ctx) { return state->handle(ctx); };
}

}  // namespace testserver
