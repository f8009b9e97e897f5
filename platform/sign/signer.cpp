/*
 * Keeps one program-wide signer: signer() creates a Pkcs12Signer on first use when none is
 * installed, and setSigner swaps in another and returns the previous one.
 */
#include "platform/sign/signer.h"

#include "platform/sign/pkcs12_signer.h"

namespace davevo::sign {

namespace {
std::unique_ptr<Signer>& current()
{
    static std::unique_ptr<Signer> s;
    return s;
}
} // namespace

Signer& signer()
{
    if (!current())
        current() = std::make_unique<Pkcs12Signer>();
    return *current();
}

std::unique_ptr<Signer> setSigner(std::unique_ptr<Signer> signer)
{
    std::unique_ptr<Signer> previous = std::move(current());
    current() = std::move(signer);
    return previous;
}

} // namespace davevo::sign
