#!/bin/sh
# A throw-away certificate authority and the server certificates the TLS
# tests need, made in the folder given: ca.pem, and for each server a .pem
# and a .key. "good" is for 127.0.0.1 and localhost, "other" for another
# name, "expired" for 127.0.0.1 but out of date.
set -eu
cd "$1"
curve="-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
openssl req -x509 $curve -keyout ca.key -out ca.pem -days 2 -subj /CN=Parlino-Test-CA \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
    2>/dev/null
: >index.txt
echo 01 >serial
mkdir -p issued
cat >ca.cnf <<'CNF'
[ca]
default_ca = test_ca
[test_ca]
dir = .
database = index.txt
new_certs_dir = issued
serial = serial
certificate = ca.pem
private_key = ca.key
default_md = sha256
policy = any
unique_subject = no
copy_extensions = none
x509_extensions = server
[any]
commonName = supplied
[server]
basicConstraints = CA:FALSE
keyUsage = digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = $ENV::SAN
CNF
issue() {
    openssl req $curve -keyout "$1.key" -out "$1.csr" -subj "/CN=$2" 2>/dev/null
    SAN=$3 openssl ca -batch -notext -config ca.cnf -in "$1.csr" -out "$1.pem" \
        -startdate "$4" -enddate "$5" 2>/dev/null
}
now=$(date -u -d '-1 hour' +%Y%m%d%H%M%SZ)
later=$(date -u -d '+2 days' +%Y%m%d%H%M%SZ)
issue good 127.0.0.1 "IP:127.0.0.1,DNS:localhost" "$now" "$later"
issue other other.example "DNS:other.example" "$now" "$later"
issue expired 127.0.0.1 "IP:127.0.0.1,DNS:localhost" 20200101000000Z 20200201000000Z
