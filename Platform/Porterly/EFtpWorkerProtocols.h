#pragma once

// The transfer protocol of a server record (its Protocol column).
enum EFtpWorkerProtocols : int
{
    EFWP_Ftp = 0,
    EFWP_Sftp = 1,
    EFWP_SslImplicit = 2,
    EFWP_SslAuto = 3,
    EFWP_Tls = 4,
    EFWP_Http = 5,
    EFWP_Https = 6,
    EFWP_Vantry = 7,
};
