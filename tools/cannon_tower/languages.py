#!/usr/bin/env python3
"""Writes the cannon tower's language files to assets/cannon_tower/Localization/."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "cannon_tower", "Localization")

KEYS = ["LEVEL", "BEST", "LEVELCLEARED", "BOSS", "FEVER", "OOPS", "CONTINUE", "NOTHANKS", "NEXT", "MENU", "RATE",
        "SELECT", "LOCKED", "NEW", "PASSLEVEL", "ACH_0", "ACH_1", "ACH_2", "ACH_3", "ACH_4", "ACH_5",
        "TAPTOPLAY", "CHARACTERS", "TOWERS", "BACK"]

TEXTS = {
    "English": ["LEVEL", "BEST", "LEVEL 10 CLEARED!", "BOSS LEVEL", "FEVER!", "OOPS!", "CONTINUE", "NO THANKS",
                "NEXT", "MENU", "RATE", "SELECT", "LOCKED", "NEW! TRY ME", "PASS LEVEL 10", "COLLECT 10 GEMS",
                "FIRE 10 BALLS", "CLEAR 10 TOWERS", "PLAY 10 DAYS", "WIN 10 CHESTS", "MISS 10 TIMES", "TAP TO PLAY", "CHARACTERS", "TOWERS", "BACK"],
    "French": ["NIVEAU", "RECORD", "NIVEAU 10 RÉUSSI !", "NIVEAU DU BOSS", "FIÈVRE !", "OUPS !", "CONTINUER",
               "NON MERCI", "SUIVANT", "MENU", "NOTER", "CHOISIR", "VERROUILLÉ", "NOUVEAU !", "PASSE LE NIVEAU 10",
               "RÉCOLTE 10 GEMMES", "TIRE 10 BOULETS", "VIDE 10 TOURS", "JOUE 10 JOURS", "GAGNE 10 COFFRES",
               "FRÔLE 10 FOIS", "TOUCHE POUR JOUER", "PERSONNAGES", "TOURS", "RETOUR"],
    "German": ["LEVEL", "BESTWERT", "LEVEL 10 GESCHAFFT!", "BOSS-LEVEL", "FIEBER!", "HOPPLA!", "WEITER",
               "NEIN DANKE", "WEITER", "MENÜ", "BEWERTEN", "WÄHLEN", "GESPERRT", "NEU!", "SCHAFFE LEVEL 10",
               "SAMMLE 10 JUWELEN", "FEUERE 10 KUGELN", "RÄUME 10 TÜRME", "SPIELE 10 TAGE", "ÖFFNE 10 TRUHEN",
               "STREIFE 10 MAL", "TIPPEN ZUM SPIELEN", "FIGUREN", "TÜRME", "ZURÜCK"],
    "Italian": ["LIVELLO", "RECORD", "LIVELLO 10 SUPERATO!", "LIVELLO BOSS", "FEBBRE!", "OPS!", "CONTINUA",
                "NO GRAZIE", "AVANTI", "MENU", "VOTA", "SCEGLI", "BLOCCATO", "NUOVO!", "SUPERA IL LIVELLO 10",
                "RACCOGLI 10 GEMME", "SPARA 10 PALLE", "ABBATTI 10 TORRI", "GIOCA 10 GIORNI", "APRI 10 FORZIERI",
                "SFIORA 10 VOLTE", "TOCCA PER GIOCARE", "PERSONAGGI", "TORRI", "INDIETRO"],
    "Japanese": ["レベル", "ベスト", "レベル 10 クリア！", "ボスレベル", "フィーバー！", "おっと！", "つづける",
                 "いいえ", "つぎへ", "メニュー", "評価する", "えらぶ", "ロック中", "NEW！", "レベル 10 をクリア",
                 "ジェムを 10 こ集める", "たまを 10 発うつ", "タワーを 10 こ倒す", "10 日あそぶ", "宝箱を 10 こ開ける",
                 "ニアミス 10 回", "タップでスタート", "キャラクター", "タワー", "もどる"],
    "Portuguese": ["NÍVEL", "RECORDE", "NÍVEL 10 CONCLUÍDO!", "NÍVEL DO CHEFE", "FEBRE!", "OPA!", "CONTINUAR",
                   "NÃO, OBRIGADO", "PRÓXIMO", "MENU", "AVALIAR", "ESCOLHER", "BLOQUEADO", "NOVO!",
                   "PASSE DO NÍVEL 10", "JUNTE 10 GEMAS", "DISPARE 10 BOLAS", "DERRUBE 10 TORRES", "JOGUE 10 DIAS",
                   "ABRA 10 BAÚS", "RASPE 10 VEZES", "TOQUE PARA JOGAR", "PERSONAGENS", "TORRES", "VOLTAR"],
    "Russian": ["УРОВЕНЬ", "РЕКОРД", "УРОВЕНЬ 10 ПРОЙДЕН!", "УРОВЕНЬ БОССА", "ЖАР!", "УПС!", "ПРОДОЛЖИТЬ",
                "НЕТ, СПАСИБО", "ДАЛЬШЕ", "МЕНЮ", "ОЦЕНИТЬ", "ВЫБРАТЬ", "ЗАКРЫТО", "НОВИНКА!", "ПРОЙДИ УРОВЕНЬ 10",
                "СОБЕРИ 10 КАМНЕЙ", "ВЫСТРЕЛИ 10 РАЗ", "СНЕСИ 10 БАШЕН", "ИГРАЙ 10 ДНЕЙ", "ОТКРОЙ 10 СУНДУКОВ",
                "ПРОЛЕТИ РЯДОМ 10 РАЗ", "НАЖМИ, ЧТОБЫ ИГРАТЬ", "ПЕРСОНАЖИ", "БАШНИ", "НАЗАД"],
    "Spanish": ["NIVEL", "RÉCORD", "¡NIVEL 10 SUPERADO!", "NIVEL JEFE", "¡FIEBRE!", "¡UY!", "CONTINUAR",
                "NO, GRACIAS", "SIGUIENTE", "MENÚ", "VALORAR", "ELEGIR", "BLOQUEADO", "¡NUEVO!",
                "SUPERA EL NIVEL 10", "REÚNE 10 GEMAS", "DISPARA 10 BOLAS", "DERRIBA 10 TORRES", "JUEGA 10 DÍAS",
                "ABRE 10 COFRES", "ROZA 10 VECES", "TOCA PARA JUGAR", "PERSONAJES", "TORRES", "VOLVER"],
    "ChineseSimplified": ["关卡", "最佳", "第 10 关通过！", "首领关", "狂热！", "哎呀！", "继续", "不用了", "下一关",
                          "菜单", "评分", "选择", "未解锁", "新角色！", "通过第 10 关", "收集 10 颗宝石", "发射 10 发",
                          "推倒 10 座塔", "游玩 10 天", "打开 10 个宝箱", "擦边 10 次", "点击开始", "角色", "高塔", "返回"],
    "ChineseTraditional": ["關卡", "最佳", "第 10 關通過！", "首領關", "狂熱！", "哎呀！", "繼續", "不用了", "下一關",
                           "選單", "評分", "選擇", "未解鎖", "新角色！", "通過第 10 關", "收集 10 顆寶石", "發射 10 發",
                           "推倒 10 座塔", "遊玩 10 天", "打開 10 個寶箱", "擦邊 10 次", "點擊開始", "角色", "高塔", "返回"],
}

if __name__ == "__main__":
    for language, texts in TEXTS.items():
        assert len(texts) == len(KEYS), language
        items = [{"key": key, "value": value} for key, value in zip(KEYS, texts)]
        with open(os.path.join(OUT, f"Localization_{language}.json"), "w", encoding="utf-8") as f:
            json.dump({"items": items}, f, ensure_ascii=False, indent=1)
            f.write("\n")
