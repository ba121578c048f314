/*
 * Runs an SMTP conversation on a background thread, one client at a time. The constructor prepares
 * the certificate and TLS context, then the listening socket, and starts the thread last; run()
 * accepts a connection and hands it to serve(), which answers commands through a Wire until the
 * client quits, the connection drops or the server stops. A message is added to m_received under
 * m_mutex, so received() may be called from the test's thread while a client is still talking. The
 * destructor sets m_stop, which both poll loops look at, and joins the thread before it closes the
 * socket and frees the context.
 */
#include "LocalSmtpServer.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QtCore/QFile>
#include <cstdio>

namespace local_smtp_server {

// A self-signed certificate for 127.0.0.1 (its own authority), with its key.
bool makeCertificate(EVP_PKEY **keyOut, X509 **certOut)
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    if (!key)
        return false;
    X509 *cert = X509_new();
    // The version field counts from zero: 2 means X.509 v3, which the extensions below need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day ahead, so a client clock running slightly behind still
    // accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME *name = X509_get_subject_name(cert);
    // The name belongs to the certificate, so adding the entry changes the certificate itself and
    // nothing is freed here.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // A client connecting to an address matches it against the IP entry; CA:TRUE with keyCertSign
    // lets the certificate stand as its own authority in a trust file.
    for (const auto &[nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                     std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
        X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        if (!ext)
            return false;
        // The certificate takes a copy, so the extension is still ours to free.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers everything set above.
    if (!X509_sign(cert, key, EVP_sha256()))
        return false;
    *keyOut = key;
    *certOut = cert;
    // From here the caller owns both and must free them.
    return true;
}

// One connection's reading and writing, plain or over TLS.
struct Wire {
    int fd = -1;
    SSL *ssl = nullptr;
    // Must be set before readLine(), which reads it after each poll.
    const std::atomic<bool> *stop = nullptr;
    // Bytes received but not yet returned as lines; commands sent together wait here for the next
    // readLine().
    QByteArray buffer;

    bool write(const QByteArray &bytes)
    {
        if (ssl)
            return SSL_write(ssl, bytes.constData(), static_cast<int>(bytes.size())) > 0;
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE
        // and end the test program.
        return ::send(fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    // One line without its CRLF; false when the peer closed or the server stops.
    bool readLine(QByteArray &line)
    {
        for (;;) {
            // With "NOOP\r\nQUI" in the buffer, the line is "NOOP" and "QUI" stays until the rest
            // arrives.
            const qsizetype end = buffer.indexOf("\r\n");
            if (end >= 0) {
                line = buffer.left(end);
                buffer.remove(0, end + 2);
                return true;
            }
            // Bytes OpenSSL has already decrypted no longer show on the socket, so polling for
            // them could wait for data that is already here.
            if (!(ssl && SSL_pending(ssl) > 0)) {
                pollfd p{fd, POLLIN, 0};
                // The 100 ms limit is what lets an idle connection notice the stop flag.
                const int r = ::poll(&p, 1, 100);
                if (stop->load())
                    return false;
                if (r <= 0)
                    continue;
            }
            char chunk[16384];
            const int n = ssl ? SSL_read(ssl, chunk, sizeof chunk) : static_cast<int>(::recv(fd, chunk, sizeof chunk, 0));
            if (n <= 0)
                return false;
            buffer.append(chunk, n);
        }
    }
};

}  // namespace local_smtp_server

LocalSmtpServer::LocalSmtpServer(const Options &options) : m_options(options)
{
    using namespace local_smtp_server;
    // Without startTls m_ctx stays null, which serve() takes as the sign not to offer STARTTLS.
    if (m_options.startTls) {
        EVP_PKEY *key = nullptr;
        X509 *cert = nullptr;
        if (!makeCertificate(&key, &cert)) {
            ADD_FAILURE() << "test certificate could not be made";
            return;
        }
        m_certFile = m_dir.path() + QStringLiteral("/server.pem");
        if (FILE *f = std::fopen(QFile::encodeName(m_certFile).constData(), "w")) {
            PEM_write_X509(f, cert);
            std::fclose(f);
        }
        SSL_CTX *ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx, cert);
        SSL_CTX_use_PrivateKey(ctx, key);
        // The context holds its own references to both, so these can go.
        X509_free(cert);
        EVP_PKEY_free(key);
        m_ctx = ctx;
    }
    m_listen = ListenOnLoopback(&m_port);
    if (m_listen < 0) {
        ADD_FAILURE() << "local SMTP server cannot listen";
        return;
    }
    // Started last: the thread reads m_listen and m_ctx without a lock, so they must be set by
    // now.
    m_thread = std::thread([this] { run(); });
}

LocalSmtpServer::~LocalSmtpServer()
{
    m_stop = true;
    // Not joinable when the constructor returned early and no thread was started.
    if (m_thread.joinable())
        m_thread.join();
    if (m_listen >= 0)
        ::close(m_listen);
    if (m_ctx)
        SSL_CTX_free(static_cast<SSL_CTX *>(m_ctx));
}

std::vector<LocalSmtpServer::Received> LocalSmtpServer::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void LocalSmtpServer::run()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int c = ::accept(m_listen, nullptr, nullptr);
        if (c < 0)
            continue;
        // Counted before the conversation, so connections that fail or stay silent count too.
        ++m_connections;
        serve(c);
        ::close(c);
    }
}

void LocalSmtpServer::serve(int fd)
{
    using namespace local_smtp_server;
    Wire w;
    w.fd = fd;
    w.stop = &m_stop;
    // Reads and discards until the client gives up or the server stops, which keeps the connection
    // open without a greeting.
    if (m_options.behaviour == Behaviour::Silent) {
        QByteArray ignored;
        while (w.readLine(ignored)) {
        }
        return;
    }
    Received mail;
    // Ends TLS only; the socket itself is closed by run() after serve() returns.
    auto finish = [&w] {
        if (w.ssl) {
            SSL_shutdown(w.ssl);
            SSL_free(w.ssl);
            w.ssl = nullptr;
        }
    };
    // The credentials are recorded whatever the answer, and RefuseLogin turns down even the right
    // ones.
    auto checkLogin = [&](const QByteArray &user, const QByteArray &password) {
        mail.authUser = user;
        mail.authPassword = password;
        const bool ok = m_options.behaviour != Behaviour::RefuseLogin && user == m_options.user && password == m_options.password;
        w.write(ok ? "235 2.7.0 Accepted\r\n" : "535 5.7.8 Authentication credentials invalid\r\n");
    };
    w.write("220 localhost ESMTP test\r\n");
    QByteArray line;
    while (w.readLine(line)) {
        // Used only to recognise commands; arguments are cut from line, since base64 and addresses
        // must keep their case.
        const QByteArray upper = line.toUpper();
        if (upper.startsWith("EHLO") || upper.startsWith("HELO")) {
            if (m_options.behaviour == Behaviour::CloseAfterEhlo)
                break;
            QByteArray answer = "250-localhost\r\n";
            if (m_ctx && !w.ssl)
                answer += "250-STARTTLS\r\n";
            answer += "250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n";
            w.write(answer);
        } else if (upper == "STARTTLS" && m_ctx && !w.ssl) {
            w.write("220 2.0.0 Ready to start TLS\r\n");
            // Anything sent in plain text behind STARTTLS is dropped, so it can't be taken for a
            // command inside the TLS session.
            w.buffer.clear();
            w.ssl = SSL_new(static_cast<SSL_CTX *>(m_ctx));
            SSL_set_fd(w.ssl, fd);
            if (SSL_accept(w.ssl) <= 0) {
                finish();
                return;
            }
            mail.tls = true;
        } else if (upper.startsWith("AUTH PLAIN")) {
            // The response may follow the command on the same line; if not, an empty challenge
            // asks for it.
            QByteArray response = line.mid(10).trimmed();
            if (response.isEmpty()) {
                w.write("334 \r\n");
                if (!w.readLine(response))
                    break;
            }
            const QList<QByteArray> parts = QByteArray::fromBase64(response).split('\0');
            checkLogin(parts.value(1), parts.value(2));
        } else if (upper.startsWith("AUTH LOGIN")) {
            QByteArray user = line.mid(10).trimmed(), password;
            if (user.isEmpty()) {
                w.write("334 VXNlcm5hbWU6\r\n");
                if (!w.readLine(user))
                    break;
            }
            w.write("334 UGFzc3dvcmQ6\r\n");
            if (!w.readLine(password))
                break;
            checkLogin(QByteArray::fromBase64(user), QByteArray::fromBase64(password));
        } else if (upper.startsWith("MAIL FROM:")) {
            // Whatever follows the colon is kept, brackets and parameters included: "MAIL
            // FROM:<a@b> BODY=8BITMIME" gives "<a@b> BODY=8BITMIME".
            mail.from = line.mid(10).trimmed();
            w.write("250 2.1.0 OK\r\n");
        } else if (upper.startsWith("RCPT TO:")) {
            mail.to << line.mid(8).trimmed();
            w.write("250 2.1.5 OK\r\n");
        } else if (upper == "DATA") {
            w.write("354 End data with <CR><LF>.<CR><LF>\r\n");
            QByteArray data;
            bool complete = false;
            while (w.readLine(line)) {
                // Tested before dots are unstuffed, since a text line of one dot arrives as "..".
                if (line == ".") {
                    complete = true;
                    break;
                }
                // "..x" becomes ".x", and the CRLF that readLine() took off is put back.
                data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
            }
            // The connection was lost within the message, so nothing is recorded.
            if (!complete)
                break;
            mail.data = data;
            {
                // Stored before the reply, so a client that has seen "Queued" finds the message in
                // received().
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received.push_back(mail);
            }
            w.write("250 2.0.0 Queued\r\n");
        } else if (upper == "QUIT") {
            w.write("221 2.0.0 Bye\r\n");
            break;
        } else if (upper == "RSET" || upper == "NOOP") {
            w.write("250 2.0.0 OK\r\n");
        } else {
            w.write("502 5.5.2 Command not recognised\r\n");
        }
    }
    finish();
}
