#pragma once
// A small SMTP server on 127.0.0.1 for mail tests: greets, takes EHLO,
// STARTTLS (with a self-signed certificate for 127.0.0.1 made when the
// server starts), AUTH PLAIN and LOGIN, MAIL, RCPT, DATA and QUIT, and keeps
// each message it accepted. It can also refuse every login, close the
// connection after the greeting's answer to EHLO, or stay silent so that the
// client times out.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class LocalSmtpServer {
public:
    enum class Behaviour { Accept, RefuseLogin, CloseAfterEhlo, Silent };
    struct Options {
        Behaviour behaviour = Behaviour::Accept;
        bool startTls = false;  // offer STARTTLS
        QByteArray user = "shop@example.test";
        QByteArray password = "secret";
    };
    struct Received {
        QByteArray authUser, authPassword;
        QByteArray from;
        QList<QByteArray> to;
        QByteArray data;  // the message as sent, dot-stuffing undone
        bool tls = false; // taken after STARTTLS
    };

    explicit LocalSmtpServer(const Options &options);
    ~LocalSmtpServer();
    int port() const { return m_port; }
    // The PEM file of the server's certificate, for the client to trust.
    QString certificateFile() const { return m_certFile; }
    std::vector<Received> received() const;
    // Connections accepted so far.
    int connections() const { return m_connections; }

private:
    void run();
    void serve(int fd);
    Options m_options;
    int m_listen = -1;
    int m_port = 0;
    QTemporaryDir m_dir;
    QString m_certFile;
    void *m_ctx = nullptr;  // SSL_CTX
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Received> m_received;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
};
