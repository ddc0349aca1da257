#include <openssl/evp.h>

#include "core/config/FileUtil.h"
#include "core/text/StringUtil.h"

namespace lumenar {
namespace {

constexpr std::size_t kBlockSize = 8;

enum Direction { kDecrypt, kEncrypt };

StringUtil::Bytes RunDes(std::span<const std::uint8_t> input, std::string_view key, Direction direction) {
    if (key.size() != kBlockSize) throw std::invalid_argument("A DES key has eight characters");
    // Triple DES with three equal keys is DES, which OpenSSL itself offers only in a provider that may be absent.
    const StringUtil::Bytes keys = StringUtil::ASCIIGetBytes(fmt::format("{0}{0}{0}", key));
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    StringUtil::Bytes output(input.size() + kBlockSize);
    int length = 0, lastLength = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, keys.data(), keys.data(), direction) ||
        !EVP_CipherUpdate(cipher.get(), output.data(), &length, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + length, &lastLength)) {
        throw std::invalid_argument("The text does not fit the key");
    }
    output.resize(length + lastLength);
    return output;
}

}  // namespace

std::string FileUtil::EncryptStr(std::string_view text, std::string_view key) {
    return StringUtil::EncodeTo64(RunDes(StringUtil::AsBytes(text), key, kEncrypt));
}

std::string FileUtil::DecryptStr(std::string_view text, std::string_view key) {
    return StringUtil::ASCIIGetString(RunDes(StringUtil::DecodeFrom64ToByteArray(text), key, kDecrypt));
}

}  // namespace lumenar
