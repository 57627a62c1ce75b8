#include "ServedTexts.h"

#include "SandboxServer.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace ServedTexts {

namespace {

// The app's languages besides English, in the order of each row below.
constexpr std::array<const char *, 11> kLanguages = {"zh-Hans", "vi", "ja", "th", "de",   "it",
                                                     "es",      "hi", "ms", "ko", "pt-PT"};

struct Row
{
    const char *english;
    std::array<const char *, 11> translations;
};

// clang-format off
const Row kTable[] = {
    // Categories: the markets' and the news'.
    {"Forex", {"外汇", "Ngoại hối", "FX", "ฟอเร็กซ์", "Devisen", "Forex", "Divisas", "फ़ॉरेक्स", "Forex", "외환", "Forex"}},
    {"Metals", {"贵金属", "Kim loại", "貴金属", "โลหะ", "Metalle", "Metalli", "Metales", "धातुएँ", "Logam", "금속", "Metais"}},
    {"Crypto", {"加密货币", "Tiền mã hóa", "暗号資産", "คริปโต", "Krypto", "Cripto", "Cripto", "क्रिप्टो", "Kripto", "암호화폐", "Cripto"}},
    {"Indices", {"指数", "Chỉ số", "株価指数", "ดัชนี", "Indizes", "Indici", "Índices", "सूचकांक", "Indeks", "지수", "Índices"}},
    {"Gold", {"黄金", "Vàng", "ゴールド", "ทองคำ", "Gold", "Oro", "Oro", "सोना", "Emas", "금", "Ouro"}},
    {"Market news", {"市场新闻", "Tin thị trường", "マーケットニュース", "ข่าวตลาด", "Marktnachrichten", "Notizie di mercato",
                     "Noticias del mercado", "बाज़ार समाचार", "Berita pasaran", "시장 뉴스", "Notícias do mercado"}},
    {"Economic calendar", {"财经日历", "Lịch kinh tế", "経済指標カレンダー", "ปฏิทินเศรษฐกิจ", "Wirtschaftskalender",
                           "Calendario economico", "Calendario económico", "आर्थिक कैलेंडर", "Kalendar ekonomi", "경제 캘린더",
                           "Calendário económico"}},

    // Home's entrances and notices.
    {"Deposit", {"入金", "Nạp tiền", "入金", "ฝากเงิน", "Einzahlen", "Deposita", "Depositar", "डिपॉज़िट", "Deposit", "입금",
                 "Depositar"}},
    {"Master ranking", {"大师排行榜", "Xếp hạng master", "マスターランキング", "อันดับมาสเตอร์", "Master-Ranking",
                        "Classifica master", "Ranking de masters", "मास्टर रैंकिंग", "Kedudukan master", "마스터 순위",
                        "Ranking de masters"}},
    {"Points mall", {"积分商城", "Cửa hàng điểm", "ポイントモール", "ร้านค้าแลกคะแนน", "Punkteshop", "Negozio punti",
                     "Tienda de puntos", "पॉइंट्स मॉल", "Kedai mata", "포인트몰", "Loja de pontos"}},
    {"Help centre", {"帮助中心", "Trung tâm trợ giúp", "ヘルプセンター", "ศูนย์ช่วยเหลือ", "Hilfe-Center", "Centro assistenza",
                     "Centro de ayuda", "सहायता केंद्र", "Pusat bantuan", "도움말 센터", "Centro de ajuda"}},
    {"Trading hours change for the holidays",
     {"节假日交易时间调整", "Thay đổi giờ giao dịch dịp lễ", "祝日の取引時間の変更", "การเปลี่ยนแปลงเวลาซื้อขายช่วงวันหยุด",
      "Geänderte Handelszeiten an den Feiertagen", "Orari di trading modificati per le festività",
      "Cambios en el horario de trading por las fiestas", "छुट्टियों के लिए ट्रेडिंग समय में बदलाव",
      "Perubahan waktu dagangan sempena cuti perayaan", "연휴 기간 거래 시간 변경",
      "Alteração do horário de negociação nos feriados"}},
    {"Gold spreads tighten from Monday",
     {"黄金点差自周一起收窄", "Chênh lệch giá vàng thu hẹp từ thứ Hai", "月曜日から金のスプレッドを縮小",
      "สเปรดทองคำแคบลงตั้งแต่วันจันทร์", "Engere Gold-Spreads ab Montag", "Spread sull'oro più stretti da lunedì",
      "Spreads del oro más ajustados desde el lunes", "सोमवार से सोने के स्प्रेड कम होंगे", "Spread emas mengecil mulai Isnin",
      "월요일부터 금 스프레드 축소", "Spreads do ouro mais baixos a partir de segunda-feira"}},

    // Me's menus and the line under each.
    {"Major and minor currency pairs",
     {"主要及次要货币对", "Các cặp tiền tệ chính và phụ", "主要通貨ペアとマイナー通貨ペア", "คู่สกุลเงินหลักและรอง",
      "Haupt- und Nebenwährungspaare", "Coppie di valute principali e minori", "Pares de divisas mayores y menores",
      "प्रमुख और गौण मुद्रा जोड़े", "Pasangan mata wang utama dan kecil", "주요 및 마이너 통화쌍",
      "Pares de moedas maiores e menores"}},
    {"Spot gold against the dollar",
     {"现货黄金兑美元", "Vàng giao ngay so với đô la Mỹ", "米ドル建てのスポット金", "ทองคำสปอตเทียบกับดอลลาร์",
      "Spot-Gold gegen den US-Dollar", "Oro spot contro il dollaro", "Oro al contado frente al dólar",
      "डॉलर के मुकाबले स्पॉट सोना", "Emas spot berbanding dolar", "달러 대비 현물 금", "Ouro à vista face ao dólar"}},
    {"Capital records", {"资金记录", "Lịch sử nạp rút", "資金履歴", "ประวัติเงินทุน", "Kapitalverlauf", "Storico fondi",
                         "Historial de fondos", "फंड रिकॉर्ड", "Rekod modal", "자금 내역", "Histórico de fundos"}},
    {"Deposits and withdrawals", {"入金与出金", "Nạp tiền và rút tiền", "入金と出金", "การฝากและถอนเงิน",
                                  "Ein- und Auszahlungen", "Depositi e prelievi", "Depósitos y retiros", "जमा और निकासी",
                                  "Deposit dan pengeluaran", "입금 및 출금", "Depósitos e levantamentos"}},
    {"Price alerts", {"价格预警", "Cảnh báo giá", "価格アラート", "การแจ้งเตือนราคา", "Preisalarme", "Avvisi di prezzo",
                      "Alertas de precio", "मूल्य अलर्ट", "Amaran harga", "가격 알림", "Alertas de preço"}},
    {"All your alerts in one place",
     {"所有预警，一览无余", "Tất cả cảnh báo của bạn ở một nơi", "すべてのアラートをひとまとめに",
      "การแจ้งเตือนทั้งหมดของคุณในที่เดียว", "Alle Ihre Alarme an einem Ort", "Tutti i tuoi avvisi in un unico posto",
      "Todas tus alertas en un solo lugar", "आपके सभी अलर्ट एक ही जगह", "Semua amaran anda di satu tempat",
      "모든 알림을 한곳에서", "Todos os seus alertas num só lugar"}},
    {"Answers to common questions, guides and the trading rules of the broker",
     {"常见问题解答、指南及经纪商的交易规则", "Giải đáp câu hỏi thường gặp, hướng dẫn và quy tắc giao dịch của nhà môi giới",
      "よくある質問への回答、ガイド、ブローカーの取引ルール", "คำตอบสำหรับคำถามที่พบบ่อย คู่มือ และกฎการเทรดของโบรกเกอร์",
      "Antworten auf häufige Fragen, Anleitungen und die Handelsregeln des Brokers",
      "Risposte alle domande frequenti, guide e regole di trading del broker",
      "Respuestas a preguntas frecuentes, guías y las reglas de trading del bróker",
      "आम सवालों के जवाब, गाइड और ब्रोकर के ट्रेडिंग नियम", "Jawapan kepada soalan lazim, panduan dan peraturan dagangan broker",
      "자주 묻는 질문에 대한 답변, 가이드 및 브로커의 거래 규칙",
      "Respostas a perguntas frequentes, guias e as regras de negociação da corretora"}},
    {"Task center", {"任务中心", "Nhiệm vụ", "タスクセンター", "ศูนย์ภารกิจ", "Aufgaben", "Centro missioni",
                     "Centro de tareas", "टास्क सेंटर", "Pusat tugasan", "미션 센터", "Centro de tarefas"}},
    {"Daily tasks, treasure chests and points",
     {"每日任务、宝箱和积分", "Nhiệm vụ hằng ngày, rương báu và điểm", "デイリータスク、宝箱、ポイント",
      "ภารกิจรายวัน หีบสมบัติ และคะแนน", "Tagesaufgaben, Truhen und Punkte", "Missioni giornaliere, forzieri e punti",
      "Tareas diarias, cofres y puntos", "दैनिक टास्क, ख़ज़ाने के संदूक और पॉइंट्स", "Tugasan harian, peti harta karun dan mata",
      "일일 미션, 보물 상자, 포인트", "Tarefas diárias, baús e pontos"}},
    {"Daily sign-in", {"每日签到", "Điểm danh", "毎日チェックイン", "เช็กอินรายวัน", "Täglicher Check-in",
                       "Check-in giornaliero", "Registro diario", "दैनिक चेक-इन", "Log masuk harian", "매일 출석 체크",
                       "Check-in diário"}},
    {"Sign in every day for points",
     {"每天签到赚积分", "Điểm danh mỗi ngày để nhận điểm", "毎日チェックインしてポイントを獲得", "เช็กอินทุกวันเพื่อรับคะแนน",
      "Jeden Tag einchecken und Punkte sammeln", "Check-in ogni giorno per punti",
      "Regístrate cada día para ganar puntos", "पॉइंट्स के लिए रोज़ चेक-इन करें", "Daftar masuk setiap hari untuk mata",
      "매일 출석하고 포인트 받기", "Check-in diário para ganhar pontos"}},

    // The description of the broadcast on air.
    {"What the central banks said, and where gold may go next. Ask your questions in the chat.",
     {"各国央行说了什么，黄金下一步可能走向何方。欢迎在聊天中提问。",
      "Các ngân hàng trung ương đã nói gì và vàng có thể đi về đâu tiếp theo. Hãy đặt câu hỏi trong phần trò chuyện.",
      "中央銀行の発言と、金の今後の行方。チャットでご質問ください。",
      "ธนาคารกลางพูดอะไร และทองคำอาจไปทางไหนต่อ ถามคำถามของคุณได้ในแชท",
      "Was die Zentralbanken gesagt haben und wohin Gold als Nächstes gehen könnte. Stellen Sie Ihre Fragen im Chat.",
      "Cosa hanno detto le banche centrali e dove potrebbe andare l'oro. Fai le tue domande in chat.",
      "Lo que dijeron los bancos centrales y hacia dónde podría ir el oro. Haz tus preguntas en el chat.",
      "केंद्रीय बैंकों ने क्या कहा, और सोना आगे किधर जा सकता है। अपने सवाल चैट में पूछें।",
      "Apa kata bank pusat, dan ke mana emas mungkin bergerak seterusnya. Tanya soalan anda di ruang sembang.",
      "중앙은행들이 한 말과 금의 다음 향방. 채팅으로 질문하세요.",
      "O que disseram os bancos centrais e para onde o ouro poderá ir a seguir. Faça as suas perguntas no chat."}},
};
// clang-format on

} // namespace

QString languageOf(const SandboxRequest &request)
{
    const QByteArray general = request.headers.value(QStringLiteral("generalparam"));
    return QJsonDocument::fromJson(general).object().value(QStringLiteral("locale")).toString();
}

QString translated(const QString &english, const QString &language)
{
    static const QHash<QString, QHash<QString, QString>> table = [] {
        QHash<QString, QHash<QString, QString>> byLanguage;
        for (const Row &row : kTable) {
            for (size_t i = 0; i < kLanguages.size(); ++i)
                byLanguage[QLatin1String(kLanguages[i])].insert(QString::fromUtf8(row.english),
                                                                QString::fromUtf8(row.translations[i]));
        }
        return byLanguage;
    }();
    const auto texts = table.constFind(language);
    return texts == table.cend() ? english : texts->value(english, english);
}

} // namespace ServedTexts
