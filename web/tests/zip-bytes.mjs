// ZIP archives made by the tests, byte by byte as a school's system or a pupil's computer writes
// them: each entry deflated or stored, its name as the bytes given (UTF-8 with the UTF-8 flag, or
// another code page without it), and an entry marked encrypted where asked.
import { crc32, deflateRawSync } from "node:zlib";

const UTF8_FLAG = 0x0800;
const ENCRYPTED_FLAG = 0x0001;
const DEFLATED = 8;
const STORED = 0;

// entries: [{ name: string (UTF-8, flagged) or Buffer (raw, no flag), data: string | Buffer,
// stored, encrypted }]
export function zipBytes(entries) {
  const locals = [];
  const centrals = [];
  let offset = 0;
  for (const { name, data, stored = false, encrypted = false } of entries) {
    const nameBytes = Buffer.isBuffer(name) ? name : Buffer.from(name, "utf8");
    const content = Buffer.from(data);
    const packed = stored ? content : deflateRawSync(content);
    const flags = (Buffer.isBuffer(name) ? 0 : UTF8_FLAG) | (encrypted ? ENCRYPTED_FLAG : 0);
    const fields = (header) => {
      header.writeUInt16LE(20, 4);
      header.writeUInt16LE(flags, 6);
      header.writeUInt16LE(stored ? STORED : DEFLATED, 8);
      header.writeUInt32LE(crc32(content), 14);
      header.writeUInt32LE(packed.length, 18);
      header.writeUInt32LE(content.length, 22);
      header.writeUInt16LE(nameBytes.length, 26);
    };
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    fields(local);
    const central = Buffer.alloc(46);
    central.writeUInt32LE(0x02014b50, 0);
    central.writeUInt16LE(20, 4);
    // The central header's fields sit two bytes further on than the local one's.
    const shifted = Buffer.alloc(30);
    fields(shifted);
    shifted.copy(central, 6, 4, 30);
    central.writeUInt32LE(offset, 42);
    locals.push(local, nameBytes, packed);
    centrals.push(central, nameBytes);
    offset += local.length + nameBytes.length + packed.length;
  }
  const directory = Buffer.concat(centrals);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(directory.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, directory, end]);
}
